#pragma once
// Section of main-menu code 4: the device's video albums ("Home"), its
// folders in video mode ("Folder"), an album's videos and the albums found
// in the local library copy.
#include "core/abstractmaincontent.h"

#include <QJsonArray>

class AbstractFolderPage;
class VideoDetail;
class VideoHome;
class VideoSearch;

class VideoMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit VideoMain(QWidget *parent = nullptr);

    // Tests: the pages made so far.
    VideoHome *homePage() const { return videoHome; }
    AbstractFolderPage *folderPage() const { return videoFolder; }
    VideoDetail *detailPage() const { return videoDetail; }
    VideoSearch *searchPage() const { return videoSearch; }

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;

private slots:
    void slot_search(QString p_text);

private:
    QJsonObject sectionTitle() const;
    QJsonArray sectionSubMenus() const;
    void showAlbum(const QString &p_code, const QJsonObject &p_data);
    void showSearch(const QJsonObject &p_data);

    VideoHome *videoHome = nullptr;
    AbstractFolderPage *videoFolder = nullptr;
    VideoDetail *videoDetail = nullptr;
    VideoSearch *videoSearch = nullptr;
};
