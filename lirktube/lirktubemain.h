#pragma once
// Section of main-menu code 6: LirkTube. Each page is made the first time
// its code is shown and kept for the section's life; the channel page's
// banner is painted behind the top bars while that page is shown.
#include "core/abstractmaincontent.h"

#include <QJsonArray>

class CategorySelector;
class LirkTubeExplore;
class LirkTubeHome;
class LirkTube_Channel;
class LirkTube_Collection;
class LirkTube_PlayList;
class LirkTube_Search;
class LirkTube_Subscription;
class LirkTube_ViewAll;
class LirkTube_ViewAllDetail;

class LirkTubeMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit LirkTubeMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;

private slots:
    void slot_search(QString p_text);
    void slot_clickedViewAll(QJsonObject p_jsonData);
    void slot_changeLirkTubeBG(QPixmap p_pixmap);

private:
    QJsonObject sectionTitle() const;
    QJsonArray sectionTabs() const;
    void resetTopArea();
    void showPage(QWidget *p_page, const QString &p_code, const QJsonObject &p_title, const QJsonArray &p_tabs);
    // A list reached by "View All": the clicked section's title, no tabs.
    template <class Page>
    void showViewAll(Page *p_page, const QString &p_code, const QJsonObject &p_data);
    void showTabPage(const QString &p_code);
    void showChannel(const QJsonObject &p_data);

    int heightTopArea = 0;
    LirkTubeHome *home = nullptr;
    LirkTubeExplore *explore = nullptr;
    LirkTube_Subscription *subscription = nullptr;
    CategorySelector *categorySelector = nullptr;
    LirkTube_ViewAll *viewAll = nullptr;
    LirkTube_ViewAllDetail *viewAllDetail = nullptr;
    LirkTube_Channel *channel = nullptr;
    LirkTube_PlayList *playList = nullptr;
    LirkTube_Collection *collection = nullptr;
    LirkTube_Search *searchPage = nullptr;
};
