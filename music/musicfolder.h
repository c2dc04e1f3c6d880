#pragma once
// The Folder page of a section: the storage the device reaches (its USB
// drives, network shares and hosts, cloud drives) and its favourite folders.
// Three pages in a stack (the roots, a network share's list read on the PC,
// a device folder's list); which one shows is the page's contentStep, so the
// section's history can bring the user back to any of them. The favourite
// folder bar lives on the widget given as parent (the section's top bar).
#include "core/abstractfolderpage.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

class MusicFolder_FileList;
class MusicFolder_USB;
class MusicFolder_USBFileList;
class QHBoxLayout;
class QPushButton;
class QStackedWidget;

class MusicFolder : public AbstractFolderPage
{
    Q_OBJECT
public:
    MusicFolder(QWidget *parent, bool flagMusic);

    bool isMusicMode() const { return flagMusic; }
    void setDataABSPage(QJsonObject p_data) override;
    void hideFavoriteBar() override;
    // Back to "Explore" with the device's list asked again.
    void goToRootPage() override;

    // Tests: the pages of the stack and the bar.
    MusicFolder_USB *rootsPage() const { return folderUsb; }
    MusicFolder_FileList *networkFileListPage() const { return fileList; }
    MusicFolder_USBFileList *deviceFileListPage() const { return usbFileList; }
    QWidget *currentPage() const;
    QWidget *favoriteBar() const { return widget_favoriteBar; }

signals:
    void signal_clickedFavoriteFolderEdit(QJsonArray p_jsonArrFavor);

public slots:
    // The already selected sub-menu clicked: for "folder", the roots again
    // without reloading them.
    void slot_goToInitiPageFolder(QString p_subMenuCode);

protected slots:
    void slot_changedSubTabUI(QJsonObject p_data) override;
    void slot_changedSubTab_favorite();
    void slot_clickedBtnEditFavorite();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_openNetworkFolderFileList(QString p_contentStep, QString p_rootName, QString p_path);
    void slot_openUSBFileList(QString p_contentStep, QJsonObject p_jsonObject);
    void slot_favoriteFolderChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUIControl();
    void setUIFavoriteBar(QWidget *p_parent);
    void requestFavoriteFolders();
    void applyFavoriteFolders(const QJsonObject &p_reply);
    void placeFavoriteBar();
    void showNetworkFolderList(const QString &p_contentStep, const QString &p_name, const QString &p_path);
    void showDeviceFolderList(const QString &p_contentStep, const QJsonObject &p_folder);
    // The navigation message of a network folder: its URL without a login.
    void emitNetworkSubTab(const QString &p_name, const QString &p_path);

    const int HTTP_FAVORITE_FOLDERS = 99;

    bool flagMusic = true;
    QJsonArray jsonArr_favorites;

    QStackedWidget *stackedWidget = nullptr;
    MusicFolder_USB *folderUsb = nullptr;
    MusicFolder_FileList *fileList = nullptr;
    MusicFolder_USBFileList *usbFileList = nullptr;

    QWidget *widget_favoriteBar = nullptr;
    QHBoxLayout *hl_favoriteButtons = nullptr;
    QList<QPushButton *> list_favoriteButtons;
};
