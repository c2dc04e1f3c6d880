/*
 * Searches the network for hosts from the PC and adds a row for each one as it is reported. The
 * search runs in a FindSMBIP object on a thread of its own, and its results return to the page's
 * thread through a queued signal. Each result carries its scan's id, so only the latest scan can
 * add rows. Clicking a host marked on emits its address and name, while another host asks for a
 * login and is looked for again by a new scan.
 */
#include "music/musicfolder_network.h"

#include "core/findsmbip.h"
#include "login/dialoglogin_network.h"
#include "widget/clickablewidget.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

namespace {

const char *HOST_PROP_IP = "ip";
const char *HOST_PROP_NAME = "hostName";
const char *HOST_PROP_ON = "flagOn";

} // namespace

MusicFolder_Network::MusicFolder_Network(QWidget *parent)
    : QWidget(parent)
{
    vl_hosts = new QVBoxLayout();
    vl_hosts->setContentsMargins(0, 0, 0, 0);
    vl_hosts->setSpacing(0);
    vl_hosts->setAlignment(Qt::AlignTop);

    auto *widget_hosts = new QWidget();
    widget_hosts->setContentsMargins(33, 10, 33, 0);
    widget_hosts->setLayout(vl_hosts);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->addWidget(widget_hosts);
}

MusicFolder_Network::~MusicFolder_Network()
{
    // Waits for scans that were told to stop earlier as well, because destroying a QThread that
    // still runs aborts the program. quit() only ends the event loop, so wait() lasts until the
    // scanner's current call returns. Null entries are threads that already deleted themselves.
    for (const QPointer<QThread> &thread : qAsConst(scanThreads)) {
        if (!thread)
            continue;
        thread->quit();
        thread->wait();
        // Deleting the thread directly also discards its pending deleteLater, so it is not deleted
        // twice.
        delete thread;
    }
}

QString MusicFolder_Network::myAddress()
{
    // The flag decides, not the text, so an address set to an empty string is still used instead
    // of the detected one.
    return flagOwnAddressSet ? ownAddress : netUtil.localIPv4();
}

void MusicFolder_Network::stopScans()
{
    // Their results would be dropped by the scan id anyway; quitting ends
    // their probes now and deletes each scanner with its thread.
    for (const QPointer<QThread> &thread : qAsConst(scanThreads))
        if (thread)
            thread->quit();
    // Drops only threads already deleted. One that has been told to quit but still runs stays
    // listed, so the destructor can wait for it.
    scanThreads.removeAll(QPointer<QThread>());
}

void MusicFolder_Network::findHosts(bool p_flagForce)
{
    // Until a scan has reported its first host the layout is empty, so even an unforced call
    // starts a new scan.
    if (vl_hosts->count() > 0 && !p_flagForce)
        return;
    // Seconds since the epoch, but never the id of an earlier scan, even
    // for two scans within one second.
    scanId = qMax(QDateTime::currentSecsSinceEpoch(), scanId + 1);
    // The id is raised before the rows go, so a late result cannot land in the new list. Two scans
    // within second 1000 get the ids 1000 and 1001, and a queued result with 1000 is dropped.
    UiUtil::clearLayout(vl_hosts);
    stopScans();

    scanOwnAddress = myAddress();
    auto *thread = new QThread();
    auto *finder = new FindSMBIP();
    finder->setData(scanId, scanOwnAddress);
    finder->setPort(scanPort);
    finder->setRootTest(rootTest);
    // The finder is set up before the move, while it still belongs to this thread. It has no
    // parent because moveToThread refuses an object that has one.
    finder->moveToThread(thread);
    // Queued, so findedIP runs on the page's thread, the only one allowed to touch widgets.
    connect(finder, &FindSMBIP::signal_findedSMBIP, this, &MusicFolder_Network::findedIP, Qt::QueuedConnection);
    connect(finder, &FindSMBIP::signal_startFind, finder, &FindSMBIP::findNetworkHost);
    connect(finder, &FindSMBIP::signal_endedFind, thread, &QThread::quit);
    // QThread still carries out deferred deletions after finished, so the finder is deleted
    // although its event loop has ended.
    connect(thread, &QThread::finished, finder, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    scanThreads.append(thread);
    thread->start();
    // The finder now lives in the other thread, so this signal is queued and findNetworkHost runs
    // there. Calling it directly would run the search here and block the interface.
    emit finder->signal_startFind();
}

void MusicFolder_Network::findedIP(qint64 p_uuid, QString p_ip, QString p_hostName, bool flagOn)
{
    // Compares with the address saved at the start of the scan, since myAddress() may give another
    // one by now.
    if (p_uuid != scanId || p_ip == scanOwnAddress)
        return;
    appendHostRow(p_ip, p_hostName, flagOn);
}

void MusicFolder_Network::appendHostRow(const QString &p_ip, const QString &p_hostName, bool p_flagOn)
{
    auto *row = new ClickableWidget();
    row->setObjectName(QStringLiteral("wg_item"));
    row->setStyleSheet(QStringLiteral("#wg_item {border-bottom:1px solid #2A2A2A;} "
                                      "#wg_item:hover {border-bottom:1px solid #2A2A2A; background-color:#4D4D4D;}"));
    row->setCursor(Qt::PointingHandCursor);
    row->setProperty(HOST_PROP_IP, p_ip);
    row->setProperty(HOST_PROP_NAME, p_hostName);
    row->setProperty(HOST_PROP_ON, p_flagOn);

    QLabel *lb_icon = UiUtil::createImageLabel(
        p_flagOn ? QStringLiteral(":images/icon_network_on.png") : QStringLiteral(":images/icon_network_off.png"),
        nullptr);
    lb_icon->setStyleSheet(QStringLiteral("background-color:transparent;"));
    QLabel *lb_name = OutsideText::createLabel(p_hostName);
    lb_name->setStyleSheet(QStringLiteral("background-color:transparent;font-size:15px;color:#FFFFFF;"));
    lb_name->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);

    auto *hl_row = new QHBoxLayout(row);
    hl_row->setContentsMargins(0, 0, 0, 0);
    hl_row->setSpacing(15);
    hl_row->addWidget(lb_icon);
    hl_row->addWidget(lb_name);
    hl_row->addStretch(1);

    connect(row, &ClickableWidget::clickedWidget, this, &MusicFolder_Network::slot_clickedHost);
    vl_hosts->addWidget(row);
}

// For a host not marked on, a successful login does not open it: the rescan lists it again and the
// user clicks the new row.
void MusicFolder_Network::slot_clickedHost()
{
    const QString ip = sender()->property(HOST_PROP_IP).toString();
    const QString hostName = sender()->property(HOST_PROP_NAME).toString();
    if (sender()->property(HOST_PROP_ON).toBool()) {
        emit signal_clickedHost(ip, hostName);
        return;
    }
    QPointer<Dialog::DialogLogin_network> dialog = new Dialog::DialogLogin_network(ip, hostName, this);
    const int result = dialog->exec();
    delete dialog;
    // Scanned again, the host comes back "on" when the login was taken.
    if (result == 1)
        findHosts(true);
}
