/*
 * Builds the page of storage roots and keeps its rows in step with the device's list. A list
 * request empties the old rows and starts a new generation; the reply makes one record and one row
 * per entry, tied by a shared index. Each share then goes through a chain of asynchronous steps, a
 * TCP probe, a login and a read test, which ends in markShare. Those steps carry the generation
 * and index they began with and pass through shareOf before they touch the lists, since a reload
 * may have deleted the records meanwhile. All of this runs on the GUI thread except the read test.
 */
#include "music/musicfolder_usb.h"

#include "core/datanetworkfolder.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/netsharelogin.h"
#include "core/networkhttp.h"
#include "core/scanaddresssource.h"
#include "core/storageentry.h"
#include "login/dialogadd_network.h"
#include "music/musicfolder_colud.h"
#include "music/musicfolder_network.h"
#include "widget/dialogconfirm.h"
#include "widget/folder_clickablerow.h"
#include "widget/folder_topdirpath.h"
#include "widget/foldernetwork_clickablerow.h"
#include "widget/mediafiletree.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Keys of the dynamic properties put on rows, sockets, timers and list requests. The slots are
// shared by many senders and learn through sender() and these keys which entry a signal is about.
const char *ROOT_PROP_TYPE = "type";
const char *ROOT_PROP_INDEX = "index";
const char *ROOT_PROP_GENERATION = "generation";
const char *ROOT_PROP_STEP = "contentStep";
const char *ROOT_PROP_ON = "flagOn";
const char *ROOT_PROP_ACCESS = "flagAccess";

const QString ROOT_TYPE_DRIVE = QStringLiteral("folder_bic");
const QString ROOT_TYPE_NETWORK = QStringLiteral("network");
const QString ROOT_TYPE_CLOUD = QStringLiteral("net_cloud");
const QString ROOT_TYPE_ADD = QStringLiteral("net_add_fol");
const QString ROOT_TYPE_SHARE = QStringLiteral("added_network");

const QString ROOT_PATH_INIT = QStringLiteral("init");
const QString ROOT_PATH_DRIVER = QStringLiteral("driver");
const QString ROOT_PATH_NETWORK = QStringLiteral("network");
const QString ROOT_PATH_CLOUD = QStringLiteral("cloud");

const QString ROOT_IMG_SHARE_ON = QStringLiteral(":images/icon_net_fol_on.png");
const QString ROOT_IMG_SHARE_OFF = QStringLiteral(":images/icon_net_fol_off.png");

const int ROOT_PROBE_TIMEOUT_MS = 1000;
const int ROOT_ACCESS_RETRY_MS = 500;

// The values are positions in stackedWidget and must follow the order of the addWidget calls in
// setUIControl.
enum RootStackPage { PageRoots = 0, PageTree = 1, PageNetwork = 2, PageCloud = 3 };

QVBoxLayout *rootListLayout()
{
    auto *layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignTop);
    return layout;
}

// "smb://host/share/folder/" as the row shows it; the host root gives "smb://host/".
QString shareRowText(const DataNetworkFolder *p_share)
{
    const QString path = p_share->getPath() == QLatin1String("/") ? QString() : p_share->getPath();
    return QStringLiteral("smb://%1/%2").arg(p_share->getIp(), path);
}

// Ends one probe: its socket and time-out report nothing more.
void endShareProbe(QObject *p_socket, QObject *p_receiver)
{
    // Disconnecting comes before abort, which can itself emit signals and would otherwise bring
    // the probe back into a slot here.
    p_socket->disconnect(p_receiver);
    // The time-out timer is a child of the socket. Its link is cut as well, so that it cannot fire
    // for a probe that has already answered.
    for (QObject *child : p_socket->children())
        child->disconnect(p_receiver);
    if (auto *socket = qobject_cast<QTcpSocket *>(p_socket))
        socket->abort();
    // The callers run inside a signal of this socket or its timer, so the deletion waits for the
    // event loop. The timer goes with its parent.
    p_socket->deleteLater();
}

} // namespace

MusicFolder_USB::MusicFolder_USB(QWidget *parent, bool flagMusic)
    : QWidget(parent)
    , flagMusic(flagMusic)
{
    // The default test builds a network path, for example "//nas/music/" from host "nas" and path
    // "music/", and asks the file system whether it exists. setShareAccessTest can replace it.
    accessTest = [](const QString &p_host, const QString &p_path) {
        return QFileInfo::exists(QStringLiteral("//") + p_host + QLatin1Char('/') + p_path);
    };
    // A share registered elsewhere in the program reloads the whole list, so the new row gets its
    // index and probe in the same way as the others.
    connect(Linker::getInstance(), &Linker::signal_networkFolderAdded, this,
            &MusicFolder_USB::slot_requestNetworkFolderList);
    setUIControl();
}

MusicFolder_USB::~MusicFolder_USB()
{
    // The records are created without a parent, so the page has to delete them itself. The child
    // widgets are left to Qt's parent ownership.
    qDeleteAll(list_share);
    qDeleteAll(list_drive);
}

void MusicFolder_USB::setUIControl()
{
    topDirPath = new Folder_TopDirPath();
    connect(topDirPath, &Folder_TopDirPath::signal_changedDirPath, this, &MusicFolder_USB::slot_changedRootPath);

    const QList<QStringList> fixedRows{
        {QStringLiteral(":/images/icon_network.png"), tr("network"), ROOT_TYPE_NETWORK},
        {QStringLiteral(":/images/icon_net_cloud.png"), tr("cloud"), ROOT_TYPE_CLOUD},
        {QStringLiteral(":/images/icon_net_add_fol.png"), tr("Add network folder"), ROOT_TYPE_ADD},
    };
    // Drives and shares have layouts of their own around the fixed rows. A reload can then empty
    // both without touching the fixed rows, and the order drives, fixed rows, shares holds
    // whichever entry arrives first.
    vl_drives = rootListLayout();
    vl_shares = rootListLayout();
    QVBoxLayout *vl_roots = rootListLayout();
    vl_roots->addLayout(vl_drives);
    for (const QStringList &fixed : fixedRows) {
        auto *row = new Folder_ClickableRow(fixed.at(0), fixed.at(1));
        row->setProperty(ROOT_PROP_TYPE, fixed.at(2));
        connect(row, &Folder_ClickableRow::signal_clicked, this, &MusicFolder_USB::slot_clickedRow);
        vl_roots->addWidget(row);
    }
    vl_roots->addLayout(vl_shares);

    auto *widget_roots = new QWidget();
    widget_roots->setLayout(vl_roots);
    auto *scrollArea = new QScrollArea();
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setWidget(widget_roots);

    fileTree = new MediaFileTree(this, flagMusic);
    connect(fileTree, &MediaFileTree::signal_clickedDirName, this, &MusicFolder_USB::slot_changeTopDirName);
    network = new MusicFolder_Network(this);
    connect(network, &MusicFolder_Network::signal_clickedHost, this, &MusicFolder_USB::slot_clickedNetworkHost);
    cloud = new MusicFolder_Colud(this);

    stackedWidget = new QStackedWidget();
    // This order gives the pages their indexes: roots 0, tree 1, network 2, cloud 3, as in
    // RootStackPage.
    stackedWidget->addWidget(scrollArea);
    stackedWidget->addWidget(fileTree);
    stackedWidget->addWidget(network);
    stackedWidget->addWidget(cloud);

    QVBoxLayout *vl_total = rootListLayout();
    setLayout(vl_total);
    vl_total->addWidget(topDirPath);
    vl_total->addWidget(stackedWidget);
}

void MusicFolder_USB::resetPathBar()
{
    topDirPath->clearDirName();
    topDirPath->addDirName(tr("Explore"), ROOT_PATH_INIT);
    stackedWidget->setCurrentIndex(PageRoots);
}

void MusicFolder_USB::goToRoot()
{
    resetPathBar();
    slot_requestNetworkFolderList();
}

void MusicFolder_USB::clearFolderList()
{
    // Rows find their record by index, so records, row pointers and widgets are dropped together.
    // list_shareLogin is left alone here and is replaced once a valid reply is in.
    qDeleteAll(list_share);
    list_share.clear();
    qDeleteAll(list_drive);
    list_drive.clear();
    rows_share.clear();
    UiUtil::clearLayout(vl_drives);
    UiUtil::clearLayout(vl_shares);
}

void MusicFolder_USB::slot_requestNetworkFolderList()
{
    // Without a connection the rows already shown stay as they are, because this check comes
    // before the clearing.
    if (!global.flagConnected)
        return;
    clearFolderList();
    // Raised right after the clearing, with no return to the event loop between, so a probe or
    // login still under way for the old list finds its number outdated.
    ++listGeneration;
    const QJsonObject body{{"lirkToken", global.device.getDeviceLirkToken()},
                           {"musicType", "10"},
                           {"music", QJsonArray()}};
    NetworkHttp *http = NetworkHttp::create(this, &MusicFolder_USB::slot_responseHttp);
    // The request keeps the number it was sent under. With two quick reloads, say 4 and 5, the
    // answer to 4 arrives with 4 against a listGeneration of 5 and is ignored.
    http->setProperty(ROOT_PROP_GENERATION, listGeneration);
    http->request(HTTP_FOLDER_LIST, DeviceApi::controlUrl(DeviceApi::external_usb).toString(), body, true, false);
}

void MusicFolder_USB::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_FOLDER_LIST) {
        // Only the answer to the latest request fills the list.
        if (sender()->property(ROOT_PROP_GENERATION).toInt() == listGeneration)
            applyDeviceFolderList(p_jsonObject);
    } else if (p_id == HTTP_REMOVE_NETWORK) {
        // No generation is checked here: the reply is not applied to a row, it can only show a
        // message and start a reload.
        applyRemoveResult(p_jsonObject);
    }
}

void MusicFolder_USB::applyDeviceFolderList(const QJsonObject &p_reply)
{
    // A failed or incomplete reply ends here, which leaves the rows empty after the earlier
    // clearing but keeps the logins of the last good list.
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.value(QStringLiteral("status")).isObject()
        || !p_reply.value(QStringLiteral("externalArr")).isArray())
        return;
    const QJsonArray elements = JsonUtil::getJsonArray(p_reply, QStringLiteral("externalArr"));
    list_shareLogin.clear();
    for (const QJsonValue &element : elements) {
        auto *record = new DataNetworkFolder();
        record->setData(element.toObject());
        if (record->getIsServer()) {
            list_shareLogin.append({record->getIp(), record->getPath(), record->getId(), record->getPw()});
            // The record goes in before its row is made, since the row functions look it up by
            // index. The third share, for instance, makes the size 3 and gets index 2. Drives and
            // shares are counted separately.
            list_share.append(record);
            appendNetworkFolderRow(list_share.size() - 1);
        } else {
            list_drive.append(record);
            appendDriveRow(list_drive.size() - 1);
        }
    }
}

void MusicFolder_USB::appendDriveRow(int p_index)
{
    auto *row = new Folder_ClickableRow(QStringLiteral(":/images/icon_folder_bic.png"), list_drive.at(p_index)->getName());
    row->setProperty(ROOT_PROP_TYPE, ROOT_TYPE_DRIVE);
    row->setProperty(ROOT_PROP_INDEX, p_index);
    // The step name comes from the position in the drive list, so the first drive is "usb_0". It
    // says nothing lasting about the drive: after a reload the same name may belong to another
    // one.
    row->setProperty(ROOT_PROP_STEP, QStringLiteral("usb_%1").arg(p_index));
    connect(row, &Folder_ClickableRow::signal_clicked, this, &MusicFolder_USB::slot_clickedRow);
    vl_drives->addWidget(row);
}

void MusicFolder_USB::slot_clickedRow()
{
    const QString type = sender()->property(ROOT_PROP_TYPE).toString();
    if (type == ROOT_TYPE_DRIVE) {
        const int index = sender()->property(ROOT_PROP_INDEX).toInt();
        // The click is answered from the current list, so the index is checked against its present
        // size before the record is read.
        if (index >= 0 && index < list_drive.size())
            emit clickedUSB(sender()->property(ROOT_PROP_STEP).toString(), list_drive.at(index)->getJsonData());
    } else if (type == ROOT_TYPE_NETWORK) {
        showNetworkPage(true);
    } else if (type == ROOT_TYPE_CLOUD) {
        showCloudPage(true);
    } else if (type == ROOT_TYPE_ADD) {
        QPointer<Dialog::DialogAdd_Network> dialog = new Dialog::DialogAdd_Network(this);
        // The outcome of the dialog is not looked at; a reload comes through the Linker signal
        // connected in the constructor. The QPointer turns null if the dialog is destroyed while
        // exec runs, and deleting null does nothing.
        dialog->exec();
        delete dialog;
    }
}

void MusicFolder_USB::showNetworkPage(bool p_flagForce)
{
    // A new scan on the row; the path element keeps the hosts found before.
    topDirPath->addDirName(tr("Network"), ROOT_PATH_NETWORK);
    stackedWidget->setCurrentIndex(PageNetwork);
    network->findHosts(p_flagForce);
}

void MusicFolder_USB::showCloudPage(bool p_flagReload)
{
    topDirPath->addDirName(tr("Cloud"), ROOT_PATH_CLOUD);
    stackedWidget->setCurrentIndex(PageCloud);
    // The row asks for the cloud list afresh, while a step back through the path bar shows the
    // page as it was left.
    if (p_flagReload)
        cloud->requestCloudList(true);
}

void MusicFolder_USB::slot_changedRootPath(QString p_dirName, QString p_dirPath)
{
    // The fixed words are tested before the tree gets the path. ROOT_PATH_DRIVER is matched only
    // to be passed over, so it changes nothing.
    if (p_dirPath == ROOT_PATH_INIT)
        resetPathBar();
    else if (p_dirPath == ROOT_PATH_NETWORK)
        showNetworkPage(false);
    else if (p_dirPath == ROOT_PATH_CLOUD)
        showCloudPage(false);
    else if (p_dirPath != ROOT_PATH_DRIVER)
        fileTree->changeRootPath(p_dirName, p_dirPath);
}

void MusicFolder_USB::slot_changeTopDirName(QString p_dirName, QString p_dirPath)
{
    topDirPath->addDirName(p_dirName, p_dirPath);
}

void MusicFolder_USB::slot_clickedNetworkHost(QString p_ip, QString p_hostName)
{
    // The tree lists the host's shares and names itself in the path bar.
    topDirPath->clearDirName();
    // The host name is what the user sees, while the address serves as the path.
    fileTree->setRootPath(p_hostName, p_ip);
    stackedWidget->setCurrentIndex(PageTree);
}

// ---- registered shares

void MusicFolder_USB::appendNetworkFolderRow(int p_index)
{
    auto *row = new FolderNetwork_ClickableRow(ROOT_IMG_SHARE_OFF, shareRowText(list_share.at(p_index)));
    row->setProperty(ROOT_PROP_TYPE, ROOT_TYPE_SHARE);
    row->setProperty(ROOT_PROP_INDEX, p_index);
    row->setProperty(ROOT_PROP_GENERATION, listGeneration);
    row->setProperty(ROOT_PROP_ON, true);
    // ROOT_PROP_ON starts true but access starts false, and a click needs both, so the row answers
    // with the "could not connect" message until markShare(index, true) has run.
    row->setProperty(ROOT_PROP_ACCESS, false);
    row->setProperty(ROOT_PROP_STEP, QStringLiteral("netfolder_%1").arg(p_index));
    connect(row, &FolderNetwork_ClickableRow::signal_clicked, this, &MusicFolder_USB::slot_clickedNetworkFolder);
    connect(row, &FolderNetwork_ClickableRow::signal_clickedRemove, this, &MusicFolder_USB::slot_clickedRemoveNetwork);
    // Must come before probeNetworkShare: a host that is not permitted is marked at once, and
    // markShare reads rows_share at this index. It also keeps rows_share parallel to list_share.
    rows_share.append(row);
    vl_shares->addWidget(row);
    probeNetworkShare(p_index);
}

void MusicFolder_USB::probeNetworkShare(int p_index)
{
    const QString host = list_share.at(p_index)->getIp();
    // A host outside the permitted addresses gets no socket at all; its row is simply marked off.
    if (!ScanAddressSource::permits(host)) {
        markShare(p_index, false);
        return;
    }
    // The probes of all shares run side by side, each for about a second;
    // the page goes on meanwhile.
    auto *socket = new QTcpSocket(this);
    socket->setProperty(ROOT_PROP_INDEX, p_index);
    socket->setProperty(ROOT_PROP_GENERATION, listGeneration);
    // The timer belongs to the socket, which lets slot_errorSocket reach the socket through
    // parent(). It carries the same index and generation because it can be the sender itself.
    auto *timer = new QTimer(socket);
    timer->setSingleShot(true);
    timer->setProperty(ROOT_PROP_INDEX, p_index);
    timer->setProperty(ROOT_PROP_GENERATION, listGeneration);
    connect(socket, &QTcpSocket::connected, this, &MusicFolder_USB::slot_networkIPConnected);
    connect(socket, &QAbstractSocket::errorOccurred, this, &MusicFolder_USB::slot_errorSocket);
    connect(timer, &QTimer::timeout, this, &MusicFolder_USB::slot_errorSocket);
    timer->start(ROOT_PROBE_TIMEOUT_MS);
    socket->connectToHost(host, probePort);
}

void MusicFolder_USB::slot_networkIPConnected()
{
    auto *socket = qobject_cast<QTcpSocket *>(sender());
    const int generation = socket->property(ROOT_PROP_GENERATION).toInt();
    const int index = socket->property(ROOT_PROP_INDEX).toInt();
    // The probe only shows that the port answers. Its connection is dropped here, and the login
    // that follows opens its own way to the share.
    endShareProbe(socket, this);
    if (shareOf(generation, index))
        connectNetworkShare(index);
}

void MusicFolder_USB::slot_errorSocket()
{
    // The sender is the socket, or its timer: either ends the probe.
    QObject *probe = qobject_cast<QTcpSocket *>(sender()) ? sender() : sender()->parent();
    // The properties are read while the connection still stands: once endShareProbe has
    // disconnected the sender, Qt no longer vouches for sender().
    const int generation = sender()->property(ROOT_PROP_GENERATION).toInt();
    const int index = sender()->property(ROOT_PROP_INDEX).toInt();
    endShareProbe(probe, this);
    if (shareOf(generation, index))
        markShare(index, false);
}

void MusicFolder_USB::connectNetworkShare(int p_index)
{
    const DataNetworkFolder *share = list_share.at(p_index);
    // Kept by value for the lambda, since listGeneration may have moved on by the time the login
    // finishes.
    const int generation = listGeneration;
    auto *login = new NetShareLogin(this);
    connect(login, &NetShareLogin::signal_finished, this, [this, login, generation, p_index](bool p_flagOk) {
        login->deleteLater();
        if (!shareOf(generation, p_index))
            return;
        if (p_flagOk)
            testShareAccess(generation, p_index, true);
        else
            markShare(p_index, false);
    });
    // A false return is treated as a failed login on the spot. No shareOf check is needed, as the
    // list cannot have changed within this call.
    if (!login->start(share->getIp(), share->getPath(), share->getId(), share->getPw())) {
        login->deleteLater();
        markShare(p_index, false);
    }
}

void MusicFolder_USB::testShareAccess(int p_generation, int p_index, bool p_flagRetry)
{
    const DataNetworkFolder *share = list_share.at(p_index);
    // A file-system look at a share may hang: it runs on a thread of its
    // own, and its answer counts only while the list is the one it was for.
    const AccessTest test = accessTest;
    // Host and path are copied for the worker. A reload deletes the share record, and the worker
    // may still be busy with its look at that moment.
    const QString host = share->getIp();
    const QString path = share->getPath();
    QPointer<MusicFolder_USB> self(this);
    QThread *worker = QThread::create([self, test, host, path, p_generation, p_index, p_flagRetry] {
        const bool flagOk = test && test(host, path);
        // The answer is posted to the application object rather than to the page, which may be
        // gone by then. The QPointer is tested on the GUI thread, where the page is also
        // destroyed, so it cannot vanish between test and use.
        QMetaObject::invokeMethod(qApp, [self, flagOk, p_generation, p_index, p_flagRetry] {
            if (self && self->shareOf(p_generation, p_index))
                self->applyShareAccess(p_generation, p_index, p_flagRetry, flagOk);
        }, Qt::QueuedConnection);
    });
    // The worker has no parent, so closing the page does not destroy a thread that is still
    // running; it deletes itself when it is done.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void MusicFolder_USB::applyShareAccess(int p_generation, int p_index, bool p_flagRetry, bool p_flagOk)
{
    // A success is final, and so is a failure of the second look. A first failure leads to one
    // more try after 500 ms, started with p_flagRetry false, so a share is looked at twice at
    // most.
    if (p_flagOk || !p_flagRetry) {
        markShare(p_index, p_flagOk);
        return;
    }
    // A share just connected may take a moment to be readable.
    QTimer::singleShot(ROOT_ACCESS_RETRY_MS, this, [this, p_generation, p_index]() {
        if (shareOf(p_generation, p_index))
            testShareAccess(p_generation, p_index, false);
    });
}

void MusicFolder_USB::markShare(int p_index, bool p_flagOn)
{
    // The index is used unchecked; callers must have passed shareOf or hold an index of the
    // current list.
    FolderNetwork_ClickableRow *row = rows_share.at(p_index);
    row->setImage(p_flagOn ? ROOT_IMG_SHARE_ON : ROOT_IMG_SHARE_OFF);
    row->setProperty(ROOT_PROP_ON, p_flagOn);
    row->setProperty(ROOT_PROP_ACCESS, p_flagOn);
}

DataNetworkFolder *MusicFolder_USB::shareOf(int p_generation, int p_index) const
{
    // An index alone is not enough: number 2 of the old list may be a different share in the new
    // one. The generation is compared first, then the range.
    if (p_generation != listGeneration || p_index < 0 || p_index >= list_share.size())
        return nullptr;
    return list_share.at(p_index);
}

void MusicFolder_USB::slot_clickedNetworkFolder()
{
    QObject *row = sender();
    const int index = row->property(ROOT_PROP_INDEX).toInt();
    const DataNetworkFolder *share = shareOf(row->property(ROOT_PROP_GENERATION).toInt(), index);
    if (!share || !row->property(ROOT_PROP_ON).toBool() || !row->property(ROOT_PROP_ACCESS).toBool()) {
        ToastMsg::show(this, QString(), tr("Could not connect to network folder."));
        return;
    }
    // Empty parts are skipped, so "music/rock/" gives the name "rock", and the host root "/"
    // leaves no part and falls back to the address.
    const QStringList parts = share->getPath().split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString rootName = parts.isEmpty() ? share->getIp() : parts.last();
    // What goes into the page history carries no login; the share record keeps it.
    emit clickedNetworkFolder(row->property(ROOT_PROP_STEP).toString(), rootName, share->getSmbPathWithoutLogin());
}

QString MusicFolder_USB::getShareLoginUrl(const QString &p_url) const
{
    const QUrl url(p_url);
    // Other schemes and URLs that already hold a login are returned untouched, so a URL may pass
    // through here twice without harm to its login.
    if (url.scheme() != QLatin1String("smb") || !url.userInfo().isEmpty())
        return p_url;
    QString path = url.path(QUrl::FullyDecoded);
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    for (const ShareLogin &share : list_shareLogin) {
        QString sharePath = share.path == QLatin1String("/") ? QString() : share.path;
        // The closing slash makes the match end at a folder name. With "music/" registered,
        // "music/rock" is inside and "music2/rock" is not.
        if (!sharePath.isEmpty() && !sharePath.endsWith(QLatin1Char('/')))
            sharePath += QLatin1Char('/');
        // The second test accepts the share's own folder written without its slash: "music" plus
        // "/" equals "music/". An empty sharePath, the host root, takes in each path on that host.
        // The first fitting share in list order supplies the login.
        const bool flagInside = path.startsWith(sharePath) || path + QLatin1Char('/') == sharePath;
        if (share.ip.compare(url.host(), Qt::CaseInsensitive) == 0 && flagInside)
            return StorageEntry::smbUrl(share.ip, path, share.id, share.pw, true);
    }
    return p_url;
}

void MusicFolder_USB::slot_clickedRemoveNetwork()
{
    // Both numbers are copied before the dialog opens, because exec runs an event loop in which a
    // reload can replace the row that sent the click.
    const int generation = sender()->property(ROOT_PROP_GENERATION).toInt();
    const int index = sender()->property(ROOT_PROP_INDEX).toInt();
    if (!shareOf(generation, index))
        return;
    QPointer<DialogConfirm> dialog = new DialogConfirm(this, 0);
    dialog->setTitle(tr("Delete network folder"));
    dialog->setText(tr("Are you sure you want to delete?"));
    const int result = dialog->exec();
    delete dialog;
    // The list may have been reloaded while the question was open.
    if (result == 1 && shareOf(generation, index))
        requestRemoveNetworkFolder(index);
}

void MusicFolder_USB::requestRemoveNetworkFolder(int p_index)
{
    const QJsonObject body{{"lirkToken", global.device.getDeviceLirkToken()},
                           {"orderstate", "DELETE"},
                           {"fileInfo", list_share.at(p_index)->getJsonData()}};
    NetworkHttp *http = NetworkHttp::create(this, &MusicFolder_USB::slot_responseHttp);
    http->request(HTTP_REMOVE_NETWORK, DeviceApi::controlUrl(DeviceApi::remote_network_share).toString(), body, true, false);
}

void MusicFolder_USB::applyRemoveResult(const QJsonObject &p_reply)
{
    bool flagAccepted = false;
    // flagAccepted is filled in by the call and decides about the reload; the message is shown on
    // its own account, whether the change was accepted or not.
    const QString message = DeviceApi::changeReplyMessage(p_reply, tr("Please check the network status."), flagAccepted);
    if (!message.isEmpty())
        ToastMsg::show(this, QString(), message);
    // The list is fetched again instead of taking out one row, since removing a single entry would
    // shift the indexes stored on the rows behind it.
    if (flagAccepted)
        slot_requestNetworkFolderList();
}
