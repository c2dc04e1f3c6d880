/*
 * Searches by sending one HTTP probe per address and collecting the replies. searchDevice clears
 * the last search, then sends either a scan or a single probe; responseHttp drops stale replies
 * and passes the others to setResultDevice, which adds a DataDevice and its row. One index ties
 * list_device, list_check, a row's \"index\" property and selectedIndex together, so devices and
 * rows are only appended together and only cleared together in resetSearch. A click on a row moves
 * the selection, which saveSelectedDevice later stores.
 */
#include "widget/searchdevicewidget.h"

#include "core/datadevice.h"
#include "core/deviceapi.h"
#include "core/devicereply.h"
#include "core/devicetable.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "core/scanaddresssource.h"
#include "widget/clickablewidget.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegExp>
#include <QRegExpValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The request id comes back with the reply and tells responseHttp which kind of search the probe
// was sent for.
const int HTTP_SCAN_PROBE = 99;
const int HTTP_SINGLE_PROBE = 98;
const int kScanHosts = 255;
// With 255 probes out, a new scan is ignored until five have been answered and 250 are left.
const int kBusyOutstanding = 250;
const int kRowHeight = 125;
const int kWidth = 400;

// Each probe carries its address in this property, so that the reply can be matched to its host.
const char *const kPropIP = "probeIP";

const QRegExp &ipv4Pattern()
{
    static const QRegExp pattern("^(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\\.){3}"
                                 "(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)$",
                                 Qt::CaseSensitive);
    return pattern;
}

bool isHiddenModel(const QString &p_type)
{
    // Devices of these types answer the probe but get no row.
    return p_type == "DV794" || p_type == "DV689";
}

// One picture pair per model, the same at row creation and on selection.
QString modelImage(const QString &p_type, bool p_flagOn)
{
    // Every type but DV237 shares the dv468 pictures; a chosen DV237 gives
    // \":/images/dv237_on_s.png\".
    const QString model = p_type == "DV237" ? "dv237" : "dv468";
    return QString(":/images/%1_%2_s.png").arg(model, p_flagOn ? "on" : "off");
}

QLabel *createTextLabel(const QString &p_text, const QString &p_style, const QString &p_name = QString())
{
    QLabel *label = OutsideText::createLabel(p_text);
    label->setStyleSheet(p_style);
    if (!p_name.isEmpty())
        label->setObjectName(p_name);
    return label;
}

} // namespace

SearchDeviceWidget::SearchDeviceWidget(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
}

void SearchDeviceWidget::setUIControl()
{
    auto *lb_title = new QLabel(tr("Connectable Device"));
    lb_title->setStyleSheet("font-size:16px;color:#FFFFFF;background-color:#4d4d4d;padding-left:10px;");
    lb_title->setFixedHeight(50);

    progressBar = new QProgressBar();
    progressBar->setFixedHeight(20);
    // The gold of the download bar, with light text on the dark ground.
    progressBar->setStyleSheet("QProgressBar { border:2px solid #666666;background-color:#333333;color:#FFFFFF;"
                               "text-align:center;font-size:13px; } "
                               "QProgressBar::chunk:horizontal { background-color:#B18658; }");
    progressBar->setRange(0, kScanHosts);
    progressBar->setValue(0);

    auto *box_total = new QVBoxLayout();
    box_total->setContentsMargins(2, 2, 2, 2);
    box_total->setSpacing(0);
    box_total->addWidget(lb_title);
    box_total->addWidget(createSearchRow());
    box_total->addWidget(progressBar);
    box_total->addWidget(createPages());

    auto *widgetSearchTotal = new QWidget();
    widgetSearchTotal->setObjectName("widgetSearchTotal");
    widgetSearchTotal->setFixedWidth(kWidth);
    widgetSearchTotal->setStyleSheet("#widgetSearchTotal { border:2px solid #4d4d4d;border-radius:5px; }");
    widgetSearchTotal->setLayout(box_total);

    auto *box = new QVBoxLayout();
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(widgetSearchTotal);
    setLayout(box);
}

QWidget *SearchDeviceWidget::createSearchRow()
{
    QPushButton *btn_search = UiUtil::createImageButton("btn_search", ":/images/icon_ser_w.png", this);
    btn_search->setFixedSize(50, 50);

    le_ip = new QLineEdit();
    le_ip->setMaxLength(15);
    le_ip->setPlaceholderText(tr("Search IP"));
    le_ip->setStyleSheet("font-size:16px;color:#FFFFFF;background-color:transparent;");
    le_ip->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    // With a validator set, QLineEdit emits returnPressed only for a complete address. Enter in an
    // empty or half-typed field thus does nothing, while the refresh button still passes such text
    // on to searchDevice.
    le_ip->setValidator(new QRegExpValidator(ipv4Pattern(), le_ip));

    btn_refresh = UiUtil::createImageButton("btn_refresh", ":/images/icon_refresh.png", this);
    btn_refresh->setFixedSize(50, 50);
    btn_refresh->setCursor(Qt::PointingHandCursor);

    auto *box_search = new QHBoxLayout();
    box_search->setContentsMargins(0, 0, 0, 0);
    box_search->setSpacing(0);
    box_search->addWidget(btn_search);
    box_search->addWidget(le_ip);
    box_search->addWidget(btn_refresh);

    auto *wg_searchGroup = new QWidget();
    wg_searchGroup->setObjectName("wg_searchGroup");
    wg_searchGroup->setStyleSheet("#wg_searchGroup { border-bottom:2px solid #4d4d4d; }");
    wg_searchGroup->setLayout(box_search);

    connect(btn_refresh, &QPushButton::clicked, this, &SearchDeviceWidget::searchDeviceIP);
    // Enter takes the way of the button, so both start a search through searchDeviceIP.
    connect(le_ip, &QLineEdit::returnPressed, btn_refresh, &QPushButton::click);
    return wg_searchGroup;
}

QWidget *SearchDeviceWidget::createPages()
{
    lb_msg = new QLabel(tr("Click the search icon to search the device IP."));
    lb_msg->setAlignment(Qt::AlignCenter);
    lb_msg->setStyleSheet("font-size:16px;color:#FFFFFF;");
    lb_msg->setFixedSize(kWidth, 250);

    box_rows = new QVBoxLayout();
    box_rows->setContentsMargins(0, 0, 0, 0);
    box_rows->setSpacing(0);
    widget_list = new QWidget();
    widget_list->setObjectName("widget_list");
    widget_list->setStyleSheet("#widget_list { background-color:transparent; }");
    widget_list->setMinimumHeight(250);
    widget_list->setLayout(box_rows);

    auto *scrollArea = new VerticalScrollArea();
    scrollArea->setObjectName("scrollArea");
    scrollArea->setWidget(widget_list);
    // The list keeps the size addDeviceRow gives it and scrolls once it is taller than the area.
    scrollArea->setWidgetResizable(false);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(
        "#scrollArea { border-bottom-left-radius:5px;border-bottom-right-radius:5px; }");

    stackedWidget = new QStackedWidget();
    // The order fixes the page numbers: 0 is the message, used by showMessage, and 1 the device
    // list, used by setResultDevice.
    stackedWidget->addWidget(lb_msg);
    stackedWidget->addWidget(scrollArea);
    return stackedWidget;
}

void SearchDeviceWidget::searchDeviceIP()
{
    searchDevice(le_ip->text());
}

void SearchDeviceWidget::searchDevice(QString ip)
{
    if (ip.isEmpty()) {
        flagSingleProbe = false;
        // A new scan does not pile on one whose probes are still mostly out.
        if (list_probe.size() > kBusyOutstanding)
            return;
        // Has to come before countProbes is set, as it puts both counters back to 0.
        resetSearch();
        const QStringList addresses =
            ScanAddressSource::candidates(ScanAddressSource::subnetPrefix(netUtil.localIPv4()), 1, kScanHosts);
        // The number of replies after which responseHttp ends the scan; it is set before the first
        // probe leaves.
        countProbes = addresses.size();
        // A maximum of 0 would turn the bar into a busy indicator, so with no address to scan it
        // keeps the full 255.
        progressBar->setMaximum(countProbes > 0 ? countProbes : kScanHosts);
        for (const QString &address : addresses)
            sendProbe(address, HTTP_SCAN_PROBE);
        return;
    }

    // Done before the address is checked, so a mistyped one clears the earlier results as well.
    resetSearch();
    if (!ipv4Pattern().exactMatch(ip)) {
        // Reached with half-typed text from the button, or with any other string given to
        // searchDevice.
        showMessage(tr("IP address is incorrect."));
        return;
    }
    flagSingleProbe = true;
    // An address that is not permitted is never contacted and is reported like one that did not
    // answer.
    if (ScanAddressSource::permits(ip))
        sendProbe(ip, HTTP_SINGLE_PROBE);
    else
        showMessage(tr("Device not found."));
}

// Every search starts from an empty list. The probes of an earlier search
// still on their way are given up: a host is never asked twice at once, and
// nothing of a search goes on after the next one began.
void SearchDeviceWidget::resetSearch()
{
    abortProbes();
    // Replies of probes tagged before this call no longer count as current in responseHttp.
    probeGuard.dropAll();
    showMessage(tr("Looking for a device."));
    // The old index would otherwise point into the next search's list.
    selectedIndex = -1;
    // The devices are children of this widget, but they would pile up until its end if each search
    // did not delete its own. The check labels are only forgotten here, since they belong to the
    // rows.
    qDeleteAll(list_device);
    list_device.clear();
    list_check.clear();
    countReplies = 0;
    countProbes = 0;
    progressBar->setValue(0);
    UiUtil::clearLayout(box_rows);
}

void SearchDeviceWidget::abortProbes()
{
    // Deleting a request closes its connection attempt.
    const QList<QPointer<NetworkHttp>> probes = list_probe;
    // The list is emptied first and the loop runs over a copy, so nothing reached by the deletions
    // can change what is being walked. A request that is already gone leaves a null QPointer, and
    // deleting null does nothing.
    list_probe.clear();
    for (const QPointer<NetworkHttp> &probe : probes)
        delete probe.data();
}

void SearchDeviceWidget::sendProbe(const QString &p_ip, int p_id)
{
    auto *network = NetworkHttp::create(this, &SearchDeviceWidget::responseHttp);
    // Address and tag are set before the request starts, as responseHttp reads both from the
    // sender.
    network->setProperty(kPropIP, p_ip);
    probeGuard.tag(network);
    list_probe.append(network);
    network->request(p_id, DeviceApi::controlUrl(p_ip, DeviceApi::device_name).toString(), QJsonObject(), true,
                     false);
}

void SearchDeviceWidget::responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // sender() is valid only while the slot runs from a probe's signal, so this slot cannot be
    // called directly.
    QObject *probe = sender();
    const QString ip = probe->property(kPropIP).toString();
    const bool flagCurrent = probeGuard.isCurrent(probe);
    // Taken off the list before finishSearch can run: abortProbes deletes whatever is listed, and
    // that must not include the object whose signal is being handled.
    list_probe.removeAll(qobject_cast<NetworkHttp *>(probe));
    // Deleted later and not at once, because the probe is still emitting the signal that led here.
    probe->deleteLater();

    if (p_id == HTTP_SCAN_PROBE) {
        // Leaves out replies of an earlier search, which would push the count and the bar of the
        // present one too far.
        if (!flagCurrent || flagSingleProbe)
            return;
        // Counts each current reply, device or not, so the bar shows hosts answered for and not
        // devices found.
        ++countReplies;
        progressBar->setValue(countReplies);
        setResultDevice(p_jsonObject, ip);
        // The last reply ends the scan: with 254 probes sent, the 254th.
        if (countReplies == countProbes)
            finishSearch();
    } else if (p_id == HTTP_SINGLE_PROBE && flagCurrent && flagSingleProbe) {
        // A single probe has just one reply, so it ends the search without touching the bar.
        setResultDevice(p_jsonObject, ip);
        finishSearch();
    }
}

// The search has said its last word: nothing of it stays on its way.
void SearchDeviceWidget::finishSearch()
{
    abortProbes();
    // Rows already listed stay on show; the message comes only when there are none.
    if (list_device.isEmpty())
        showMessage(tr("Device not found."));
}

void SearchDeviceWidget::setResultDevice(const QJsonObject &p_reply, const QString &p_ip)
{
    // Other hosts on the network may reply too; what is not a device's answer is dropped without a
    // word.
    if (!DeviceReply::isDevice(p_reply))
        return;
    const QJsonObject data = DeviceReply::record(p_reply, p_ip);
    if (isHiddenModel(JsonUtil::getString(data, "deviceType")))
        return;
    // One row per address, even if a host is reported twice.
    for (const DataDevice *device : qAsConst(list_device)) {
        if (device->getDeviceIP() == p_ip)
            return;
    }
    auto *device = new DataDevice(this);
    device->setData(data);
    list_device.append(device);
    // The new device's place, which addDeviceRow writes into the row and which its check label
    // gets in list_check.
    const int index = list_device.size() - 1;
    // The row has to exist before setRowChosen, which looks up its check label by index.
    addDeviceRow(index, device->getDeviceName(), p_ip, device->getDeviceType());
    stackedWidget->setCurrentIndex(1);

    const bool flagCurrentDevice = global.flagConnected && p_ip == global.device.getDeviceIP();
    // Also called with false, because it is this call that gives a new row its picture and hides
    // its check mark.
    setRowChosen(index, flagCurrentDevice);
    // The connected device starts out selected without signal_selectedDevice, so it can be saved
    // without a click.
    if (flagCurrentDevice)
        selectedIndex = index;
}

void SearchDeviceWidget::addDeviceRow(int p_index, QString p_name, QString p_ip, QString p_type)
{
    auto *lb_img = new QLabel();
    lb_img->setObjectName("deviceImg");
    lb_img->setScaledContents(true);
    lb_img->setAlignment(Qt::AlignCenter);
    lb_img->setContentsMargins(5, 5, 5, 5);
    lb_img->setFixedSize(200, 65);

    auto *box_text = new QVBoxLayout();
    box_text->setContentsMargins(0, 0, 0, 0);
    box_text->setSpacing(5);
    box_text->addStretch(1);
    // Name and type come from the device's reply, so they go through OutsideText and not into a
    // bare QLabel.
    box_text->addWidget(createTextLabel(p_name, "font-size:20px;color:#FFFFFF;"));
    box_text->addWidget(createTextLabel(p_type, "font-size:15px;color:#919191;", "deviceType"));
    box_text->addWidget(createTextLabel(p_ip, "font-size:15px;color:#919191;"));
    box_text->addStretch(1);
    auto *widget_text = new QWidget();
    widget_text->setStyleSheet("background-color:transparent;");
    widget_text->setLayout(box_text);

    auto *box_row = new QHBoxLayout();
    box_row->setContentsMargins(0, 0, 0, 0);
    box_row->setSpacing(0);
    box_row->addWidget(lb_img, 6, Qt::AlignVCenter);
    box_row->addWidget(widget_text, 5);

    auto *row = new ClickableWidget();
    row->setObjectName("wg_deviceTotal");
    row->setCursor(Qt::PointingHandCursor);
    row->setProperty("index", p_index);
    const QString hover = "#wg_deviceTotal:hover { background-color:#444444; }";
    // The line on top separates a row from the one above, which the first row does not have.
    row->setStyleSheet(p_index == 0 ? hover : "#wg_deviceTotal { border-top:2px solid #4d4d4d; } " + hover);
    row->setLayout(box_row);

    // A child of the row but not in its layout, so it lies over the content: 360 plus its width of
    // 40 reaches the right edge at 400. setRowChosen relies on the row being its parent.
    auto *lb_check = new QLabel(row);
    lb_check->setObjectName("lb_check");
    lb_check->setPixmap(UiUtil::loadPixmap(":/images/lirk_check.png"));
    lb_check->setGeometry(360, 0, 40, 40);
    list_check.append(lb_check);

    connect(row, &ClickableWidget::clickedWidget, this, &SearchDeviceWidget::slot_selectedDevice);
    box_rows->addWidget(row);
    // The list does not resize by itself, so its height follows the rows: three give 375. The new
    // label must already be in list_check to be counted.
    widget_list->setFixedSize(kWidth, kRowHeight * list_check.size());
}

void SearchDeviceWidget::setRowChosen(int p_index, bool p_flagChosen)
{
    QLabel *lb_check = list_check.at(p_index);
    // Goes from the check label up to its row and down to the picture by object name, so no list
    // of pictures is needed.
    if (auto *lb_img = lb_check->parentWidget()->findChild<QLabel *>("deviceImg"))
        lb_img->setPixmap(UiUtil::loadPixmap(modelImage(list_device.at(p_index)->getDeviceType(), p_flagChosen)));
    lb_check->setVisible(p_flagChosen);
}

void SearchDeviceWidget::slot_selectedDevice()
{
    // The clicked row is the sender; its number was stored when the row was built.
    const int index = sender()->property("index").toInt();
    if (index < 0 || index >= list_device.size())
        return;
    // The old mark goes first, so that a click on the row already chosen ends with it marked.
    if (selectedIndex >= 0 && selectedIndex < list_device.size())
        setRowChosen(selectedIndex, false);
    setRowChosen(index, true);
    // Compared before selectedIndex is overwritten; a second click on the same row emits nothing.
    const bool flagChanged = index != selectedIndex;
    selectedIndex = index;
    if (flagChanged)
        emit signal_selectedDevice(list_device.at(index)->getDeviceIP());
}

bool SearchDeviceWidget::hasFoundDevice() const
{
    return !list_device.isEmpty();
}

bool SearchDeviceWidget::isSelectedDevice() const
{
    return selectedIndex >= 0;
}

bool SearchDeviceWidget::saveSelectedDevice()
{
    if (selectedIndex < 0 || selectedIndex >= list_device.size())
        return false;
    // The row is written at once; the token follows into the credential
    // store without holding up the click (the store may be locked and ask
    // for its password). The application outlives the search widget, so
    // the token's marker is written whatever became of the page.
    bool ok = false;
    // The callback writes into a local variable, so the result counts only if it is called before
    // saveAsync returns; until then ok stays false.
    DeviceTable::saveAsync(*list_device.at(selectedIndex), false, QCoreApplication::instance(),
                           [&ok](bool p_ok) { ok = p_ok; });
    return ok;
}

void SearchDeviceWidget::showMessage(const QString &p_text)
{
    // Goes through OutsideText like the device texts, then brings the message page to the front;
    // the rows are left as they are.
    OutsideText::setLabel(lb_msg, p_text);
    stackedWidget->setCurrentIndex(0);
}
