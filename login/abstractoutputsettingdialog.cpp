/*
 * Runs an output setting dialog from the first reading to the final answer. buildFrame() comes
 * first, then the rows, then finishFrame(), which adds the buttons and sends the get request. A
 * good reply goes through saveRecord() into outputRecord and through showRecord() into the
 * controls; from then on each control writes its change back under its key. Apply sends the whole
 * record, and the SetBranch of the connected device type decides what the answer does. The shared
 * state is outputRecord together with the lists that link controls to keys.
 */
#include "login/abstractoutputsettingdialog.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "widget/comboboxstyle.h"
#include "widget/dialogconfirm.h"
#include "widget/onoffwidget.h"
#include "widget/remotebtnitem.h"
#include "widget/toastmsg.h"
#include "widget/translucencyutil.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace Dialog {

namespace {

const int kTitleHeight = 70;
// Limits in dB for the step buttons; a value read from the device is shown as it is, even outside
// them.
const int kGainMin = -20;
const int kGainMax = 0;
const int kNoticeDelayMs = 500;
const char *const kBtnNo = "btnNo";
const char *const kGainKey = "gainKey";

// Serves two purposes: recordKeys() takes from it what is kept of a reading, and slot_modeOnOff()
// stores 1 or 0 instead of a boolean for a key found here. The names are matched literally against
// the reply, so a changed spelling makes saveRecord() pass over that value.
const char *const kIntegerKeys[] = {"codecTrim",  "dacFilterType", "drcInfo",         "dsdMode",     "hpOhm",
                                    "javs",       "mqaRelplayGain", "mqaType",        "opticalLsb",  "opticalMsb",
                                    "outputGain", "phaseInvert",    "preoutLevelInfo", "roonVolume", "samplingRate",
                                    "volumeMaxLevel", "volumeMinLevel"};

QPushButton *rowNameButton(const QString &p_text, const QSize &p_size)
{
    auto *button = new QPushButton(p_text);
    button->setFixedSize(p_size);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("text-align:left;font-size:18px;color:#FFFFFF;background-color:transparent;border:0px;"));
    return button;
}

QHBoxLayout *settingRow(const QMargins &p_margins, int p_spacing = 0)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(p_margins);
    row->setSpacing(p_spacing);
    return row;
}

RemoteBtnItem *stepButton(const QString &p_image, int p_btnNo)
{
    auto *button = new RemoteBtnItem;
    button->setData(p_image, QString());
    button->setCircle(35);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty(kBtnNo, p_btnNo);
    return button;
}

} // namespace

AbstractOutputSettingDialog::AbstractOutputSettingDialog(QWidget *parent, int p_height)
    : QDialog(parent)
{
    setModal(true);
    // Without a system frame there is no title bar, which is why buildFrame() makes its own title
    // and close button.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Not see-through: the lists of a see-through dialog open as black boxes
    // on X11 without a compositor.
    setStyleSheet(QStringLiteral("background-color:transparent;"));
    TranslucencyUtil::paintGround(this);
    // On a screen lower than the dialog its rows scroll between the title
    // bar and the buttons, which stay in view.
    setFixedSize(DIALOG_WIDTH, UiUtil::heightWithinScreen(parent, p_height));
}

// A key missing from this list is dropped from the reading, and so is not part of what Apply gives
// back unless a control writes it.
QStringList AbstractOutputSettingDialog::recordKeys(const QString &p_passThroughKey)
{
    QStringList keys;
    for (const char *key : kIntegerKeys)
        keys << QLatin1String(key);
    keys << QStringLiteral("isDigitalPassThrough") << p_passThroughKey;
    return keys;
}

// Must run before any row is added and before finishFrame(), as it creates vl_rows and vl_body,
// which those use without a check.
void AbstractOutputSettingDialog::buildFrame(const QString &p_title, const Requests &p_requests,
                                             const QHash<QString, SetBranch> &p_branches)
{
    requests = p_requests;
    branches = p_branches;

    lb_title = new QLabel(p_title);
    lb_title->setFixedHeight(kTitleHeight);
    lb_title->setAlignment(Qt::AlignCenter);
    lb_title->setStyleSheet(QStringLiteral("font:bold;color:#FFFFFF;font-size:22px;"));
    QPushButton *btn_close =
        UiUtil::createImageButton(QStringLiteral("btn_close"), QStringLiteral(":images/icon_close_gray.png"), lb_title);
    // Placed by hand inside the title label, as a square at the right end: 800 - 70 puts it at x =
    // 730.
    btn_close->setGeometry(DIALOG_WIDTH - kTitleHeight, 0, kTitleHeight, kTitleHeight);
    btn_close->setCursor(Qt::PointingHandCursor);
    // Closing this way sends nothing, so edits not yet applied are lost.
    connect(btn_close, &QPushButton::clicked, this, &QDialog::close);
    auto *widget_title = new QWidget;
    widget_title->setObjectName(QStringLiteral("widget_title"));
    widget_title->setStyleSheet(QStringLiteral("#widget_title {background-color:transparent;border-bottom:1px solid #404040;}"));
    auto *hl_title = settingRow(QMargins());
    hl_title->addWidget(lb_title);
    widget_title->setLayout(hl_title);

    // Only the rows scroll: the title bar with its close button and the
    // buttons below stay in view on a screen lower than the dialog.
    auto *widget_rows = new QWidget;
    widget_rows->setObjectName(QStringLiteral("widget_rows"));
    widget_rows->setStyleSheet(QStringLiteral("#widget_rows { background-color:transparent; }"));
    auto *vl_rowsTop = new QVBoxLayout(widget_rows);
    vl_rowsTop->setContentsMargins(0, 0, 0, 0);
    vl_rowsTop->setSpacing(0);
    vl_rows = new QVBoxLayout;
    vl_rows->setContentsMargins(0, 0, 0, 0);
    vl_rows->setSpacing(0);
    vl_rowsTop->addLayout(vl_rows);
    // The stretch below vl_rows keeps the rows together at the top when the area is taller than
    // they are. Rows go into vl_rows, so they land above it whenever they are added.
    vl_rowsTop->addStretch(1);

    // The rows keep the dialog's width and scroll only up and down.
    auto *scrollArea = new VerticalScrollArea;
    // fitHeightToBody() finds the area by this name.
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Lets the rows widget follow the width of the area instead of staying at its size hint.
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(widget_rows);
    // The panel's grey shows through.
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { background-color:transparent; }"));
    scrollArea->viewport()->setAutoFillBackground(false);

    auto *widget_total = new QWidget;
    widget_total->setObjectName(QStringLiteral("widget_total"));
    widget_total->setStyleSheet(
        QStringLiteral("#widget_total { background-color:#333333;border-radius:4px;border:1px solid #4D4D4D; }"));
    vl_body = new QVBoxLayout(widget_total);
    vl_body->setContentsMargins(0, 0, 0, 0);
    vl_body->setSpacing(0);
    vl_body->addWidget(widget_title);
    // The only stretching part of the column, so the area gets the height that title and buttons
    // leave over.
    vl_body->addWidget(scrollArea, 1);

    auto *vl_dialog = new QVBoxLayout(this);
    vl_dialog->setContentsMargins(0, 0, 0, 0);
    vl_dialog->setSpacing(0);
    vl_dialog->addWidget(widget_total);
}

// Call it once, after the last row: the height is measured from the rows present now, and the
// reply fills the controls that are registered.
void AbstractOutputSettingDialog::finishFrame()
{
    btn_apply = UiUtil::createRoundButton(tr("Apply"), QStringLiteral("font-size:18px;color:#FFFFFF;background-color:#B18658;border-radius:20px;"));
    QPushButton *btn_cancel = UiUtil::createRoundButton(
        tr("Cancel"), QStringLiteral("font-size:18px;color:#CCCCCC;border:1px solid #777777;border-radius:20px;"));
    // Push buttons in a dialog are auto-default unless told otherwise, which would let the Enter
    // key press them.
    for (QPushButton *button : {btn_apply, btn_cancel})
        button->setAutoDefault(false);
    // Nothing to give back until the device has said what it holds.
    btn_apply->setEnabled(false);
    connect(btn_apply, &QPushButton::clicked, this, &AbstractOutputSettingDialog::slot_clickedApply);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::close);
    QHBoxLayout *hl_buttons = settingRow(QMargins(0, 0, 0, 30), 30);
    hl_buttons->addStretch(1);
    hl_buttons->addWidget(btn_apply);
    hl_buttons->addWidget(btn_cancel);
    hl_buttons->addStretch(1);
    vl_body->addSpacing(30);
    vl_body->addLayout(hl_buttons);
    // Comes after the button row was added, since its height counts as part of the frame.
    fitHeightToBody();

    sendRequest(QStringLiteral("output.setting.get"), QJsonObject{{"outputMode", requests.outputMode}}, requests.getId);
}

void AbstractOutputSettingDialog::fitHeightToBody()
{
    // A dialog's own height can leave its rows short of room (the DV237's
    // HDMI rows need 30 px more than its 560): it grows to what they need,
    // still within the screen, where its rows scroll instead.
    const auto *scrollArea = findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    // What the title and buttons take is the hint of the whole layout less that of the scroll
    // area. With hints of 400 and 250 the frame is 150; rows that need 440 then give 590, and a
    // dialog of 560 grows by 30.
    const int frame = layout()->sizeHint().height() - scrollArea->sizeHint().height();
    const int needed = frame + scrollArea->widget()->sizeHint().height();
    // Only ever grows: a dialog with room to spare keeps the height it was given.
    if (needed > height())
        setFixedHeight(UiUtil::heightWithinScreen(parentWidget(), needed));
}

// The value travels as item data, so the record depends on p_firstValue and the order of the
// entries, not on their translated text.
QComboBox *AbstractOutputSettingDialog::createListBox(const QStringList &p_entries, const QString &p_key,
                                                     const QString &p_objectName, int p_firstValue)
{
    auto *box = new QComboBox;
    box->setObjectName(p_objectName);
    box->setCursor(Qt::PointingHandCursor);
    ComboBoxStyle::setDark(box, QStringLiteral("QComboBox { background-color:#333333;color:#FFFFFF;font-size:18px;"
                                               "border:1px solid #4D4D4D;border-radius:3px;padding-left:10px; }"));
    for (int i = 0; i < p_entries.size(); ++i)
        box->addItem(p_entries.at(i), p_firstValue + i);
    // The number is the box's place in list_boxes, counted in order of creation, and the one
    // listBox() takes.
    box->setProperty(kBtnNo, list_boxes.size());
    list_boxes << box;
    listKeys.insert(box, p_key);
    // Connected after the entries are in. The first addItem() moves the index from -1 to 0, and
    // with the slot already connected that would write a value nobody chose into the record.
    connect(box, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AbstractOutputSettingDialog::slot_changedIndex);
    return box;
}

// Goes into p_layout rather than always into vl_rows, so a caller can gather rows in a column of
// its own.
QComboBox *AbstractOutputSettingDialog::addListRow(QVBoxLayout *p_layout, const QString &p_label,
                                                  const QStringList &p_entries, const QString &p_key,
                                                  const QString &p_objectName)
{
    auto *label = new QLabel(p_label);
    label->setFixedSize(630, 70);
    label->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));
    QComboBox *box = createListBox(p_entries, p_key, p_objectName);
    box->setFixedSize(340, 35);
    QHBoxLayout *row = settingRow(QMargins(33, 0, 30, 0));
    row->addWidget(label, 1);
    row->addWidget(box, 0, Qt::AlignRight | Qt::AlignVCenter);
    p_layout->addLayout(row);
    return box;
}

// A dialog has room for one switch, as key, notice and widget are single members. After a second
// call the buttons of the first row would act on the second switch.
QHBoxLayout *AbstractOutputSettingDialog::addSwitchRow(const QString &p_label, const QString &p_key,
                                                       const QString &p_noticeTitle, const QString &p_noticeText,
                                                       int p_nameWidth)
{
    switchKey = p_key;
    switchNoticeTitle = p_noticeTitle;
    switchNoticeText = p_noticeText;
    QPushButton *name = rowNameButton(p_label, QSize(p_nameWidth, 70));
    onOff = new OnOffWidget;
    onOff->setCursor(Qt::PointingHandCursor);
    // Laid over the switch, so a press is the row's, not the switch's own.
    auto *cover = new QPushButton(onOff);
    cover->setGeometry(0, 0, 80, 40);
    cover->setCursor(Qt::PointingHandCursor);
    cover->setStyleSheet(QStringLiteral("background-color:transparent;border:0px;"));
    // Name and cover do the same, so a press on the text flips the switch too.
    for (QPushButton *button : {name, cover}) {
        button->setProperty(kBtnNo, 4);
        connect(button, &QPushButton::clicked, this, &AbstractOutputSettingDialog::slot_modeOnOff);
    }
    QHBoxLayout *row = settingRow(QMargins(33, 0, 30, 0));
    row->addWidget(name);
    row->addStretch(1);
    row->addWidget(onOff, 0, Qt::AlignRight | Qt::AlignVCenter);
    vl_rows->addLayout(row);
    return row;
}

// Here the row's name opens the notice, and the order is plus, value, minus. The buttons take two
// numbers, p_btnNo and p_btnNo + 1, so the next row must skip both.
void AbstractOutputSettingDialog::addGainRow(const QString &p_name, const QString &p_key, int p_btnNo,
                                             const QString &p_noticeTitle, const QString &p_noticeText)
{
    QPushButton *name = rowNameButton(p_name, QSize(330, 70));
    connect(name, &QPushButton::clicked, this, [this, p_noticeTitle, p_noticeText] {
        prepareNotice(p_noticeTitle, p_noticeText);
    });
    const GainParts parts = createGain(p_key, p_btnNo, p_btnNo + 1);
    QHBoxLayout *row = settingRow(QMargins(33, 0, 30, 0), 10);
    row->addWidget(name);
    row->addStretch(1);
    row->addWidget(parts.plus, 0, Qt::AlignVCenter);
    row->addWidget(parts.label, 0, Qt::AlignVCenter);
    row->addWidget(parts.minus, 0, Qt::AlignVCenter);
    vl_rows->addLayout(row);
}

// Registers the row under its key but lays nothing out; the caller must place all three parts.
AbstractOutputSettingDialog::GainParts AbstractOutputSettingDialog::createGain(const QString &p_key, int p_plusBtnNo,
                                                                               int p_minusBtnNo)
{
    GainParts parts;
    parts.plus = stepButton(QStringLiteral(":/images/vol_add_remote.png"), p_plusBtnNo);
    parts.minus = stepButton(QStringLiteral(":/images/vol_sub_remote.png"), p_minusBtnNo);
    // The key is captured by value, because the reference is gone by the time a button is pressed.
    connect(parts.plus, &RemoteBtnItem::clicked, this, [this, p_key] { stepGain(p_key, 1); });
    connect(parts.minus, &RemoteBtnItem::clicked, this, [this, p_key] { stepGain(p_key, -1); });

    // Shows 0 until a reading holds this key; the 0 is not written to the record.
    parts.label = new QLabel(gainText(0));
    parts.label->setProperty(kGainKey, p_key);
    parts.label->setFixedSize(300, 40);
    parts.label->setContentsMargins(0, 10, 15, 10);
    parts.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    parts.label->setStyleSheet(
        QStringLiteral("font:bold;font-size:22px;color:#FFFFFF;background-color:#4D4D4D;border-radius:3px;"));
    gains << GainRow{p_key, 0, parts.label};
    return parts;
}

QPushButton *AbstractOutputSettingDialog::createNoticeIcon(const QString &p_title, const QString &p_text)
{
    QPushButton *icon =
        UiUtil::createImageButton(QStringLiteral("question"), QStringLiteral(":images/setting/468/tip_icon.png"), nullptr);
    icon->setFixedSize(30, 30);
    icon->setCursor(Qt::PointingHandCursor);
    connect(icon, &QPushButton::clicked, this, [this, p_title, p_text] { prepareNotice(p_title, p_text); });
    return icon;
}

// Null when the dialog has no gain row for the key.
QLabel *AbstractOutputSettingDialog::gainLabel(const QString &p_key) const
{
    for (const GainRow &gain : gains)
        if (gain.key == p_key)
            return gain.label;
    return nullptr;
}

// Gives 0 for a key without a row, which cannot be told from a real value of 0.
int AbstractOutputSettingDialog::gainValue(const QString &p_key) const
{
    for (const GainRow &gain : gains)
        if (gain.key == p_key)
            return gain.value;
    return 0;
}

// The value, eleven spaces and the unit, for instance "-5", the spaces, then "dB".
QString AbstractOutputSettingDialog::gainText(int p_value)
{
    return QString::number(p_value) + QString(11, QLatin1Char(' ')) + QStringLiteral("dB");
}

// Changes the row and its label only. The record is left alone, so showRecord() can use this for
// values that came from it.
void AbstractOutputSettingDialog::setGain(const QString &p_key, int p_value)
{
    for (GainRow &gain : gains) {
        if (gain.key != p_key)
            continue;
        gain.value = p_value;
        gain.label->setText(gainText(p_value));
    }
}

// Moves by one dB and stops at the limits: minus at -19 gives -20, and a further press leaves -20.
// A value outside the range can still step back towards it, so 3 goes to 2 on minus but stays on
// plus.
void AbstractOutputSettingDialog::stepGain(const QString &p_key, int p_step)
{
    int value = gainValue(p_key);
    if ((p_step > 0 && value < kGainMax) || (p_step < 0 && value > kGainMin))
        value += p_step;
    setGain(p_key, value);
    outputRecord.insert(p_key, value);
}

// One notice dialog is reused. Its text changes at once while it opens after half a second, so of
// two quick presses the later text is shown.
void AbstractOutputSettingDialog::prepareNotice(const QString &p_title, const QString &p_text)
{
    if (!dlgNotice)
        dlgNotice = new DialogConfirm(this, 0);
    dlgNotice->setTitle(p_title);
    dlgNotice->setText(p_text);
    // Parented to the dialog: a dialog gone by then shows nothing.
    QTimer::singleShot(kNoticeDelayMs, this, &AbstractOutputSettingDialog::slot_showNotice);
}

void AbstractOutputSettingDialog::slot_showNotice()
{
    // A second timer can fire while exec() below is still running; the visible notice then stays
    // as it is.
    if (!dlgNotice || dlgNotice->isVisible())
        return;
    dlgNotice->hideCancelButton();
    // The size has to be settled first, since the centring below works from it.
    dlgNotice->adjustSize();
    // Centred on the dialog, wholly inside the screen's free area.
    QRect at(QPoint(0, 0), dlgNotice->size());
    at.moveCenter(frameGeometry().center());
    const QRect area = UiUtil::freeAreaNear(this);
    if (!area.isEmpty()) {
        // The right edge of a QRect is left + width - 1, hence the + 1. With an area from 0 to
        // 1919 and a notice 400 wide, the left side may reach 1520, so 1600 is pulled back to
        // that. The outer qMax wins when the notice is larger than the area and keeps its top left
        // corner in view.
        at.moveLeft(qMax(area.left(), qMin(at.left(), area.right() + 1 - at.width())));
        at.moveTop(qMax(area.top(), qMin(at.top(), area.bottom() + 1 - at.height())));
    }
    dlgNotice->move(at.topLeft());
    dlgNotice->exec();
}

// Runs for the user's choice and also when showRecord() moves a box; in that case it stores the
// value just read again, as an integer.
void AbstractOutputSettingDialog::slot_changedIndex(int p_index)
{
    auto *box = qobject_cast<QComboBox *>(sender());
    // A box that cannot show the device's value leaves it as read.
    if (!box || p_index < 0)
        return;
    outputRecord.insert(listKeys.value(box), box->itemData(p_index).toInt());
}

void AbstractOutputSettingDialog::slot_modeOnOff()
{
    if (!onOff)
        return;
    // The cover takes the press, so the switch still shows the old state here and the new one is
    // its opposite.
    const bool flagOn = !onOff->getValue();
    // An integer key ("drcInfo") holds 1 or 0, a pass-through flag a boolean.
    const bool flagIntegerKey = std::any_of(std::begin(kIntegerKeys), std::end(kIntegerKeys),
                                            [this](const char *p_key) { return switchKey == QLatin1String(p_key); });
    // Keeps the type that goes with the key: "drcInfo" becomes 1 or 0, "isOptPassThrough" becomes
    // true or false.
    if (flagIntegerKey)
        outputRecord.insert(switchKey, flagOn ? 1 : 0);
    else
        outputRecord.insert(switchKey, flagOn);
    onOff->setValue(flagOn);
    // A switch row given no notice title flips without a notice.
    if (!switchNoticeTitle.isEmpty())
        prepareNotice(switchNoticeTitle, switchNoticeText);
}

void AbstractOutputSettingDialog::saveRecord(const QJsonObject &p_reply)
{
    const QJsonObject data = p_reply.value(QStringLiteral("data")).toObject();
    // Only what the device sent: a key it left out is not made up as 0.
    for (const QString &key : recordKeys(requests.passThroughKey))
        if (data.contains(key))
            outputRecord.insert(key, data.value(key));
    flagRecordRead = true;
    // The one place that enables Apply, so without a good reading nothing can be sent.
    btn_apply->setEnabled(true);
    ToastMsg::show(this, QString(), tr("Save the information from the Lirk deive."));
}

void AbstractOutputSettingDialog::showRecord()
{
    for (QComboBox *box : list_boxes) {
        const QString key = listKeys.value(box);
        if (outputRecord.contains(key))
            box->setCurrentIndex(box->findData(outputRecord.value(key).toVariant().toInt()));
    }
    // Walks a copy, because setGain() changes the entries of gains during the loop.
    for (const GainRow &gain : QList<GainRow>(gains))
        if (outputRecord.contains(gain.key))
            setGain(gain.key, outputRecord.value(gain.key).toVariant().toInt());
    // The conversion takes both forms a switch key can have, 1 or 0 as well as true or false.
    if (onOff && outputRecord.contains(switchKey))
        onOff->setValue(outputRecord.value(switchKey).toVariant().toBool());
    // Called once the common controls are set, so an override can rely on what they show.
    showOwnControls();
    ToastMsg::show(this, QString(), requests.showToast);
}

void AbstractOutputSettingDialog::slot_clickedApply()
{
    if (!flagRecordRead)
        return;
    // Sends the whole record under "data", unedited keys included, with the output mode beside it.
    sendRequest(QStringLiteral("output.setting.set"),
                QJsonObject{{"data", outputRecord}, {"outputMode", requests.outputMode}}, requests.setId);
}

// p_id comes back in the result, which is how one handler can serve both requests.
void AbstractOutputSettingDialog::sendRequest(const QString &p_endpoint, const QJsonObject &p_body, int p_id)
{
    // Children of the dialog: a reply after it is gone is dropped.
    NetworkHttp::create(this, [this](const HttpResult &p_result) { slot_responseHttp(p_result.id, p_result.json); })
        ->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_body, true, false);
}

// Handles both replies. The device type is looked up when the reply arrives, and one without a
// branch is ignored altogether: its reading never fills the record and Apply stays disabled.
void AbstractOutputSettingDialog::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    const QString deviceType = global.device.getDeviceType();
    if (!branches.contains(deviceType) || (p_id != requests.getId && p_id != requests.setId))
        return;
    const SetBranch branch = branches.value(deviceType);
    // A reply without "flagOk", such as an empty object, counts as failed.
    const bool flagOk = p_jsonObject.value(QStringLiteral("flagOk")).toBool();
    if (p_id == requests.getId) {
        // A failed reading is passed over without a message and leaves the dialog open with Apply
        // disabled.
        if (branch.flagGetHandled && flagOk) {
            saveRecord(p_jsonObject);
            showRecord();
        }
        return;
    }
    if (!flagOk) {
        // Shown on the parent where there is one, because the dialog closes right after and would
        // take the toast with it.
        if (branch.flagToastFail)
            ToastMsg::show(parentWidget() ? parentWidget() : this, QString(), tr("Failed to modify settings."));
        // A refused set closes the dialog on each handled device type, whether or not the toast is
        // wanted; the edits go with it.
        closeWith(0);
        return;
    }
    // Sent before the dialog can close, and under id 0 with an empty handler, so its reply never
    // reaches this method.
    if (branch.flagFollowUp)
        // Its answer is of no use here. Held by the opener: the dialog may
        // close at once.
        NetworkHttp::create(parentWidget() ? static_cast<QObject *>(parentWidget()) : this, [](const HttpResult &) {})
            ->request(0, DeviceApi::controlUrl(QStringLiteral("in.out.mode.get")).toString(), QJsonObject(), true, false);
    // Appears on the parent only if the dialog is about to close; a dialog that stays open shows
    // it itself.
    if (branch.flagToastOk)
        ToastMsg::show(branch.flagCloseOnOk && parentWidget() ? parentWidget() : this, QString(),
                       tr("Setting modification was successful."));
    // 1 is QDialog::Accepted, so an opener waiting in exec() can tell a stored change from Cancel
    // or a failure, which give 0. Without the flag the dialog stays open and can apply again.
    if (branch.flagCloseOnOk)
        closeWith(1);
}

void AbstractOutputSettingDialog::closeWith(int p_result)
{
    done(p_result);
}

// Enter is swallowed so that it cannot press a button by way of QDialog. Other keys keep their
// usual effect, Escape closing the dialog among them.
void AbstractOutputSettingDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

} // namespace Dialog
