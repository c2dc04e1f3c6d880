/*
 * Builds the analog output dialog and keeps its volume range consistent between two sliders, two
 * value labels, four preset buttons and the record. Moving a slider runs its handler, which limits
 * the value, writes label and code, and selects "User". Clicking a preset writes its fixed values,
 * moves both sliders and then selects the preset again. Values from the device take the opposite
 * path in showOwnControls, which sets the sliders with their signals blocked so that the record
 * stays as read. The dB values, slider positions and codes must convert the same way in all these
 * places.
 */
#include "login/dialogsetting_output.h"

#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace Dialog {

namespace {

const int kRowHeight468 = 70;
// The minimum slider counts whole dB, the maximum one tenths of a dB.
const int kMinSliderLow = -80;
// The slider reaches further than the level may go: positions from -59 to -50 spring back to -60
// in the handler.
const int kMinSliderTop = -50;
const int kMinLevelTop = -60;
// Positions from -100 to -51, that is -10 to -5.1 dB, likewise spring back to -50. As the minimum
// ends at -60 dB and the maximum starts at -5 dB, the two can't cross and neither handler has to
// compare them.
const int kMaxSliderLow = -100;
const int kMaxSliderTop = 50;
const int kMaxSliderFloor = -50;

// The fields of one preset depend on each other: maxSlider is 10 * maxLevel, minCode is minLevel +
// 80 and maxCode is 2 * (maxLevel + 5). For High that gives 50, 20 and 20. The slider handlers
// compute the codes anew, so a preset that broke these rules would be overwritten when its sliders
// move.
struct VolumePresetValues {
    int minLevel;  // dB, also the minimum slider's position
    int maxLevel;  // dB
    int maxSlider; // tenths of a dB
    int minCode;   // "volumeMinLevel"
    int maxCode;   // "volumeMaxLevel"
};

// User has no values of its own and would get those of Normal through the default case. The
// callers avoid that: presetOfCodes tries just the three real presets, and the click handler
// returns early for User.
VolumePresetValues presetValues(int p_preset)
{
    switch (p_preset) {
    case dialogsetting_output::Low: return {-80, -5, -50, 0, 0};
    case dialogsetting_output::High: return {-60, 5, 50, 20, 20};
    default: return {-70, 0, 0, 10, 10};
    }
}

// The preset a pair of codes stands for, else "User".
int presetOfCodes(int p_minCode, int p_maxCode)
{
    // Both codes have to match the same preset. 10 and 10 give Normal, while 10 and 20 belong to
    // no preset and give User.
    for (int preset : {dialogsetting_output::Normal, dialogsetting_output::Low, dialogsetting_output::High}) {
        const VolumePresetValues values = presetValues(preset);
        if (values.minCode == p_minCode && values.maxCode == p_maxCode)
            return preset;
    }
    return dialogsetting_output::User;
}

QString minText(int p_level)
{
    return QStringLiteral(" MIN\n %1dB").arg(p_level);
}

// Takes a double because the maximum can stand on a half dB. QString::number drops needless zeros,
// so 3.5 reads "3.5dB" and 5.0 reads "5dB".
QString maxText(double p_level)
{
    return QStringLiteral(" MAX\n %1dB").arg(QString::number(p_level));
}

QLabel *valueBox(const QString &p_objectName, Qt::Alignment p_alignment)
{
    auto *label = new QLabel;
    label->setObjectName(p_objectName);
    label->setFixedSize(80, 60);
    label->setAlignment(p_alignment);
    label->setStyleSheet(QStringLiteral("#%1 { background-image:url(':/images/setting/468/vol_lev_box.png');"
                                        "background-repeat:no-repeat;background-position:center center;"
                                        "padding:0px 6px;font:bold;font-size:16px;color:#cccccc; }")
                             .arg(p_objectName));
    return label;
}

QSlider *volumeSlider(const QString &p_objectName, int p_low, int p_top, int p_tick)
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(p_objectName);
    slider->setRange(p_low, p_top);
    slider->setTickInterval(p_tick);
    slider->setCursor(Qt::PointingHandCursor);
    slider->setStyleSheet(QStringLiteral(
        "QSlider::groove:horizontal { height:6px;background:#4D4D4D;border-radius:3px; }"
        "QSlider::sub-page:horizontal { background:#B18658;border-radius:3px; }"
        "QSlider::handle:horizontal { background:#E5E5E4;width:20px;margin:-7px 0px;border-radius:10px; }"));
    return slider;
}

} // namespace

// The base constructor receives the title and the replies, so buildFrame isn't called here; just
// the rows and finishFrame remain.
dialogsetting_output::dialogsetting_output(QWidget *parent)
    : AbstractAnalogOutputDialog(parent, BASE_HEIGHT + 350, tr("OUTPUT Setting"),
                                 // Only a DV237 is asked for its modes again after a good answer.
                                 {{"DV468", {true, false, true, true, true}}, {"DV237", {true, true, true, true, true}}})
{
    setUIControl();
    finishFrame();
}

// The volume block has to be added before the sliders and preset buttons are positioned and
// connected below, since it creates them.
void dialogsetting_output::setUIControl()
{
    addDrcRow();
    addPreoutRow(tr("Preout Level Setting"), kRowHeight468);
    addVolumeBlock();
    addCodecTrimRow(kRowHeight468);
    addTipGainRow(1, tr("MQA Replay Gain"), QStringLiteral("mqaRelplayGain"), tr("HDMI MQA Replay Gain Notice!!!"),
                  tr("Activates Replay Gaon Control when playing MQA. \nSet the desired leveling value.\nThese values "
                     "apply only to MQA sound sources."),
                  kRowHeight468);
    addPcmRow(kRowHeight468);

    // The first positions are not the user's: no handler runs for them.
    radioVolSel = Normal;
    slider_vol_Min->setValue(kMinSliderLow);
    slider_vol_Max->setValue(kMaxSliderFloor);
    connect(slider_vol_Min, &QSlider::valueChanged, this, &dialogsetting_output::slot_setTextVolumnMin);
    connect(slider_vol_Max, &QSlider::valueChanged, this, &dialogsetting_output::slot_setTextVolumnMax);
    // The signal is clicked and not toggled because setChecked, used by checkPreset, emits no
    // clicked. Selecting a preset from code therefore doesn't run the handler again.
    for (QRadioButton *radio : qAsConst(radio_vol))
        connect(radio, &QRadioButton::clicked, this, &dialogsetting_output::slot_clickedRadioVolLev);
}

void dialogsetting_output::addDrcRow()
{
    QHBoxLayout *row = addSwitchRow(tr("DRC Mode"), QStringLiteral("drcInfo"), QString(), QString(), 110);
    // The switch row is requested with empty notice texts, and the icon is inserted at index 1,
    // directly after the row's first item.
    row->insertWidget(1, createNoticeIcon(tr("Dynamic Range Control Notice!!!"),
                                          tr("If the sound pressure level of the sound source is high and the volume "
                                             "is excessively adjusted, clipping may occur in the output signal. \n\n "
                                             "When DRC mode is used, the output size is automatically adjusted to "
                                             "prevent clipping, resulting in a comfortable sound.")),
                      0, Qt::AlignVCenter);
}

void dialogsetting_output::addVolumeBlock()
{
    auto *caption = new QLabel(tr("Volume Level Setting"));
    caption->setMinimumWidth(270);
    caption->setFixedHeight(40);
    caption->setContentsMargins(30, 0, 0, 0);
    caption->setStyleSheet(QStringLiteral("font-size:18px;color:#E5E5E4;"));
    rowsLayout()->addWidget(caption);
    rowsLayout()->addWidget(createValuePanel(), 0, Qt::AlignHCenter);
    rowsLayout()->addWidget(createSliderRow());

    // The runs of spaces place the figures by eye, so another font or size needs new spacing. On
    // the sliders themselves -60 dB lies at 20 of 30 steps, and -5 dB at 50 of 150.
    auto *scale = new QLabel(QStringLiteral("-80dB                         -60dB                            -5dB    "
                                            "         0dB           5dB"));
    scale->setContentsMargins(50, 0, 0, 20);
    scale->setStyleSheet(QStringLiteral("font-size:18px;color:#cccccc;"));
    rowsLayout()->addWidget(scale);
    rowsLayout()->addWidget(createPresetRow());
}

QWidget *dialogsetting_output::createValuePanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("widget_volLevel"));
    panel->setFixedSize(DIALOG_WIDTH - 80, 130);
    panel->setStyleSheet(QStringLiteral("#widget_volLevel { background-image:url(':/images/setting/468/vol_lev_bg_on.png');"
                                        "background-repeat:no-repeat;background-position:right center; }"));
    // Empty until the device's values are shown.
    lb_volumnNumMin = valueBox(QStringLiteral("lb_volumnNumMin"), Qt::AlignCenter);
    lb_volumnNumMax = valueBox(QStringLiteral("lb_volumnNumMax"), Qt::AlignRight | Qt::AlignVCenter);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(100, 0, 20, 0);
    row->setSpacing(0);
    row->addWidget(lb_volumnNumMin, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(lb_volumnNumMax, 0, Qt::AlignVCenter);
    return panel;
}

QWidget *dialogsetting_output::createSliderRow()
{
    slider_vol_Min = volumeSlider(QStringLiteral("slider_vol_Min"), kMinSliderLow, kMinSliderTop, 1);
    slider_vol_Max = volumeSlider(QStringLiteral("slider_vol_Max"), kMaxSliderLow, kMaxSliderTop, 5);
    auto *widget = new QWidget;
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(50, 0, 50, 0);
    row->setSpacing(30);
    row->addWidget(createScaleBox(slider_vol_Min, QStringLiteral(":/images/setting/468/vol_lev_db1.png"), 20));
    row->addWidget(createScaleBox(slider_vol_Max, QStringLiteral(":/images/setting/468/vol_lev_db2.png"), 115));
    return widget;
}

// Slider and scale picture are placed by fixed coordinates, not by a layout. Making the box their
// parent puts them in its coordinate system and lets it delete them.
QWidget *dialogsetting_output::createScaleBox(QSlider *p_slider, const QString &p_scaleImage, int p_imageLeft)
{
    auto *box = new QWidget;
    box->setFixedSize(330, 70);
    p_slider->setParent(box);
    p_slider->setGeometry(0, 5, 330, 30);
    const QPixmap scale = UiUtil::loadPixmap(p_scaleImage);
    auto *picture = new QLabel(box);
    picture->setScaledContents(true);
    picture->setPixmap(scale);
    // The label is 50 wider than the picture, and setScaledContents stretches the picture to fill
    // it.
    picture->setGeometry(p_imageLeft, 40, scale.width() + 50, scale.height());
    return box;
}

QWidget *dialogsetting_output::createPresetRow()
{
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("wbox_radio_vol"));
    widget->setStyleSheet(QStringLiteral(
        "#wbox_radio_vol { border-bottom:1px solid #404040; }"
        "QRadioButton { font-size:20px;color:#CCCCCC; }"
        "QRadioButton::indicator { width:40px;height:40px; }"
        "QRadioButton::indicator:unchecked { image:url(':images/icon_che_off.png'); }"
        "QRadioButton::indicator:checked { image:url(':images/icon_che_on.png'); }"));
    widget->setFixedHeight(60);
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(30, 0, 30, 0);
    row->setSpacing(40);
    // The order has to follow VolumePreset, because radioOf looks a button up at preset - 1:
    // Normal is 1 and sits at index 0, User is 4 and sits at index 3.
    for (const QString &name : {tr("Normal"), tr("Low"), tr("High"), tr("User")}) {
        auto *radio = new QRadioButton(name);
        radio->setCursor(Qt::PointingHandCursor);
        radio_vol << radio;
        // Adding the buttons to this row gives them the same parent widget, and Qt keeps radio
        // buttons with a common parent exclusive by default.
        row->addWidget(radio);
    }
    row->addStretch(1);
    return widget;
}

// Keeps radioVolSel and the checked button in step. radioOf gives null for a number outside the
// list, in which case the number alone is stored.
void dialogsetting_output::checkPreset(int p_preset)
{
    radioVolSel = p_preset;
    // The four are exclusive: checking one unchecks the others.
    if (QRadioButton *radio = radioOf(p_preset))
        radio->setChecked(true);
}

void dialogsetting_output::slot_setTextVolumnMin(int p_value)
{
    // Each change of the slider selects User first, including changes made from code. A caller
    // that wants another preset has to select it after moving the sliders.
    checkPreset(User);
    int level = p_value;
    if (level > kMinLevelTop) {
        // Moving the slider back emits valueChanged, so this handler runs once more inside the
        // call with -60. That inner run passes the limit, and the outer one then writes the same
        // text and code again.
        slider_vol_Min->setValue(kMinLevelTop);
        level = kMinLevelTop;
    }
    lb_volumnNumMin->setText(minText(level));
    // Turns -80 to -60 dB into codes 0 to 20; -70 dB becomes 10.
    setRecordValue(QStringLiteral("volumeMinLevel"), level + 80);
}

void dialogsetting_output::slot_setTextVolumnMax(int p_value)
{
    checkPreset(User);
    float level = -5.0f;
    // At or below the floor the level stays at -5. Setting the slider to -50 when it already
    // stands there emits nothing, which ends the nested call.
    if (p_value <= kMaxSliderFloor) {
        slider_vol_Max->setValue(kMaxSliderFloor);
    } else {
        // Shown in half dB steps; the device takes whole dB.
        const int whole = p_value / 10;
        // The integer division cuts toward zero, so the fraction has the sign of the value: 37
        // gives 3 and 0.7, shown as 3.5 dB, and -37 gives -3 and -0.7, shown as -3.5 dB.
        const float fraction = p_value / 10.0f - whole;
        const float half = fraction > 0.5f ? 0.5f : (fraction <= -0.5f ? -0.5f : 0.0f);
        level = whole + half;
    }
    lb_volumnNumMax->setText(maxText(level));
    // The level is at least -5, so the sum isn't negative and the cast rounds down to a whole dB.
    // 3.5 dB becomes 2 * 8 = 16, which showOwnControls reads back as 3 dB.
    setRecordValue(QStringLiteral("volumeMaxLevel"), 2 * static_cast<int>(level + 5.0f));
}

void dialogsetting_output::slot_clickedRadioVolLev()
{
    int preset = User;
    for (int candidate : {Normal, Low, High, User})
        if (radioOf(candidate)->isChecked()) {
            preset = candidate;
            break;
        }
    // Choosing User changes no value: sliders, labels and record stay where the last preset or
    // slider move left them.
    if (preset == User) {
        radioVolSel = User;
        return;
    }
    const VolumePresetValues values = presetValues(preset);
    // Labels and codes are written here as well because a slider that already stands at the
    // preset's value emits no valueChanged, and its handler would then write nothing.
    lb_volumnNumMin->setText(QStringLiteral("MIN\n%1dB").arg(values.minLevel));
    lb_volumnNumMax->setText(QStringLiteral("MAX\n%1dB").arg(values.maxLevel));
    setRecordValue(QStringLiteral("volumeMinLevel"), values.minCode);
    setRecordValue(QStringLiteral("volumeMaxLevel"), values.maxCode);
    // A moved slider writes the same codes again and picks "User" on the way.
    slider_vol_Min->setValue(values.minLevel);
    slider_vol_Max->setValue(values.maxSlider);
    // Has to come last, since the slider handlers have just selected User if either slider moved.
    checkPreset(preset);
}

void dialogsetting_output::showOwnControls()
{
    // The device holds the codes the set writes: minimum dB + 80 and twice
    // the maximum dB + 5. Put on the sliders without their handlers, so an
    // Apply without edits gives the same codes back.
    const QJsonObject shown = record();
    // A missing key would convert to 0, which is itself a valid code for -80 dB or -5 dB. Presence
    // is therefore kept apart from the value, and an absent one leaves its slider and label alone.
    const bool flagMin = shown.contains(QStringLiteral("volumeMinLevel"));
    const bool flagMax = shown.contains(QStringLiteral("volumeMaxLevel"));
    const int minCode = shown.value(QStringLiteral("volumeMinLevel")).toVariant().toInt();
    const int maxCode = shown.value(QStringLiteral("volumeMaxLevel")).toVariant().toInt();
    if (flagMin) {
        // Inverts the handler's + 80 and limits the result to what the user could set. A code of
        // 25 would be -55 dB and is shown as -60, while the record still holds 25.
        const int level = qBound(kMinSliderLow, minCode - 80, kMinLevelTop);
        const QSignalBlocker blocker(slider_vol_Min);
        slider_vol_Min->setValue(level);
        lb_volumnNumMin->setText(minText(level));
    }
    if (flagMax) {
        // One code is half a dB, or five slider steps: 10 gives 0, 20 gives 50, and an odd 13
        // gives 15, shown as 1.5 dB.
        const int tenths = qBound(kMaxSliderFloor, maxCode * 5 - 50, kMaxSliderTop);
        const QSignalBlocker blocker(slider_vol_Max);
        slider_vol_Max->setValue(tenths);
        lb_volumnNumMax->setText(maxText(tenths / 10.0));
    }
    if (flagMin || flagMax)
        checkPreset(flagMin && flagMax ? presetOfCodes(minCode, maxCode) : User);
}

} // namespace Dialog
