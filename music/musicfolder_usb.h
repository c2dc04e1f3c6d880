#pragma once
// The first page of the Folder tab: the storage roots the device and the
// network offer, under a path bar. From one device request it lists the USB
// drives attached to the device and the network shares registered on it;
// three fixed rows open the SMB host list, the device's cloud drives and the
// form that registers a share. A share row is usable once the PC reached its
// host, connected the share and could read it. Opening a drive or a share is
// handed to the Folder tab by signal; the host list, a host's shares and the
// cloud drives are pages of this page's own stack.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class DataNetworkFolder;
class FolderNetwork_ClickableRow;
class Folder_TopDirPath;
class MediaFileTree;
class MusicFolder_Colud;
class MusicFolder_Network;
class QStackedWidget;
class QVBoxLayout;

class MusicFolder_USB : public QWidget
{
    Q_OBJECT
public:
    // Whether the PC can read a connected share (//host/path).
    using AccessTest = std::function<bool(const QString &p_host, const QString &p_path)>;

    MusicFolder_USB(QWidget *parent, bool flagMusic);
    ~MusicFolder_USB() override;

    // The path bar back to "Explore" alone, and the roots shown.
    void resetPathBar();
    // The same, then the device's list asked again.
    void goToRoot();

    // The URL of a folder of a registered share (as clickedNetworkFolder
    // hands it on, without a login) with the share's login in it, for the
    // tree that lists it; any other URL comes back as it is.
    QString getShareLoginUrl(const QString &p_url) const;

    // Tests: the SMB port the share probe tries (445 otherwise), and the
    // check that a connected share can be read.
    void setProbePort(quint16 p_port) { probePort = p_port; }
    void setShareAccessTest(AccessTest p_test) { accessTest = std::move(p_test); }
    MusicFolder_Network *networkPage() const { return network; }
    MediaFileTree *treePage() const { return fileTree; }

signals:
    void clickedUSB(QString p_contentStep, QJsonObject p_jsonData);
    // p_albumPath is the share's URL without its login.
    void clickedNetworkFolder(QString p_contentStep, QString p_rootName, QString p_albumPath);

public slots:
    void slot_requestNetworkFolderList();

private slots:
    void slot_clickedRow();
    void slot_changeTopDirName(QString p_dirName, QString p_dirPath);
    void slot_changedRootPath(QString p_dirName, QString p_dirPath);
    void slot_clickedNetworkHost(QString p_ip, QString p_hostName);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedRemoveNetwork();
    void slot_clickedNetworkFolder();
    void slot_networkIPConnected();
    void slot_errorSocket();

private:
    void setUIControl();
    void clearFolderList();
    void applyDeviceFolderList(const QJsonObject &p_reply);
    void appendDriveRow(int p_index);
    void appendNetworkFolderRow(int p_index);
    void probeNetworkShare(int p_index);
    void connectNetworkShare(int p_index);
    void testShareAccess(int p_generation, int p_index, bool p_flagRetry);
    void applyShareAccess(int p_generation, int p_index, bool p_flagRetry, bool p_flagOk);
    void markShare(int p_index, bool p_flagOn);
    // The share at p_index of the list of p_generation, when that list is
    // still the one shown; else null.
    DataNetworkFolder *shareOf(int p_generation, int p_index) const;
    void requestRemoveNetworkFolder(int p_index);
    void applyRemoveResult(const QJsonObject &p_reply);
    void showNetworkPage(bool p_flagForce);
    void showCloudPage(bool p_flagReload);

    const int HTTP_FOLDER_LIST = 99;
    const int HTTP_REMOVE_NETWORK = 98;

    bool flagMusic;
    quint16 probePort = 445;
    AccessTest accessTest;
    // Each request of the list starts a new generation; what answers for an
    // earlier one (the listing, probes, connections) is dropped.
    int listGeneration = 0;

    QList<DataNetworkFolder *> list_share;
    // The logins of the shares last listed: a reload empties list_share
    // until its answer, and a history step into a share meanwhile still
    // needs the login.
    struct ShareLogin {
        QString ip, path, id, pw;
    };
    QList<ShareLogin> list_shareLogin;
    QList<DataNetworkFolder *> list_drive;
    QList<FolderNetwork_ClickableRow *> rows_share;

    Folder_TopDirPath *topDirPath = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QVBoxLayout *vl_drives = nullptr;
    QVBoxLayout *vl_shares = nullptr;
    MediaFileTree *fileTree = nullptr;
    MusicFolder_Network *network = nullptr;
    MusicFolder_Colud *cloud = nullptr;
};
