#pragma once
// Section of main-menu code 8: podcasts. Creates each page on first use,
// hands it the navigation data and hides the artwork band on every switch
// (the channel page shows it again once its picture has loaded).
#include "core/abstractmaincontentforpodcast.h"

#include <QJsonArray>

class Podcast_Category;
class Podcast_Category_Detail;
class Podcast_Channel;
class Podcast_Home;
class Podcast_Search;
class Podcast_Subscription;

class PodCastMain : public AbstractMainContentForPodcast
{
    Q_OBJECT
public:
    explicit PodCastMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;

private slots:
    void slot_clickedViewAll(QJsonObject p_jsonData);
    void slot_search(QString p_text);

private:
    using PageHandler = void (PodCastMain::*)(const QJsonObject &);
    static const QHash<QString, PageHandler> &pageTable();

    void showHome(const QJsonObject &p_data);
    void showCategory(const QJsonObject &p_data);
    void showSubscription(const QJsonObject &p_data);
    void showGenre(const QJsonObject &p_data);
    void showChannel(const QJsonObject &p_data);
    void showSearch(const QJsonObject &p_data);
    // The title alone, no tabs: the genre's or channel's name when given.
    void setTitleOnly(const QString &p_pageCode, const QString &p_name);

    QJsonObject titleObject() const;
    QJsonArray tabs() const;

    Podcast_Home *page_home = nullptr;
    Podcast_Category *page_category = nullptr;
    Podcast_Subscription *page_subscription = nullptr;
    Podcast_Category_Detail *page_genre = nullptr;
    Podcast_Channel *page_channel = nullptr;
    Podcast_Search *page_search = nullptr;
};
