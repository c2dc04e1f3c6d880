#pragma once
// Section of main-menu code 6: LirkTube. Each page is made the first time
// its code is shown and kept for the section's life.
#include "core/abstractmaincontent.h"

#include <QJsonArray>

class LirkTubeHome;
class LirkTube_PlayList;
class LirkTube_Search;
class LirkTube_ViewAll;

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

private:
    QJsonObject sectionTitle() const;
    QJsonArray sectionTabs() const;
    void showPage(QWidget *p_page, const QString &p_code, const QJsonObject &p_title, const QJsonArray &p_tabs);

    LirkTubeHome *home = nullptr;
    LirkTube_PlayList *playList = nullptr;
    LirkTube_ViewAll *viewAll = nullptr;
    LirkTube_Search *searchPage = nullptr;
};
