#include "setting/settingvu.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "setting/settingui.h"
#include "widget/flowlayout.h"
#include "widget/onoffwidget.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int HTTP_VU_GET = 98;
const int HTTP_VU_SET = 99;
const int VU_THEME_COUNT = 6;
const char *const VU_PROP_MODE = "vu_mode";
const QString VU_BORDER_PLAIN = QStringLiteral("border:1px solid #707070;");
const QString VU_BORDER_CHOSEN = QStringLiteral("border:3px solid #B18658;");
const QStringList VU_COLOURS{"yellow", "blue", "mint", "purple", "red", "white"};

QString vuPicture(int p_vuMode, bool p_flagChosen)
{
    return QStringLiteral(":/images/setting/vu_%1%2.png")
        .arg(VU_COLOURS.value(p_vuMode - 1), p_flagChosen ? QString() : QStringLiteral("_off"));
}

} // namespace

SettingVU::SettingVU(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
}

void SettingVU::setUIControl()
{
    onOff_stay = new OnOffWidget();
    onOff_stay->setCursor(Qt::PointingHandCursor);
    connect(onOff_stay, &OnOffWidget::signal_changed, this, &SettingVU::slot_modeOnOff);

    QVBoxLayout *vl_column = SettingUi::createTitledPage(this, tr("VU theme"));
    vl_column->addWidget(createThemeFlow());
    vl_column->addSpacing(25);
    vl_column->addWidget(UiUtil::createTitleWidget(tr("VU option")));
    vl_column->addWidget(SettingUi::createOptionRow(SettingUi::createRowLabel(tr("Stay in VU Mode")), onOff_stay));
}

QWidget *SettingVU::createThemeFlow()
{
    auto *flow = new FlowLayout(-1, -1, -1);
    flow->setContentsMargins(20, 28, 0, 0);
    flow->setSpacing(10, 10);
    const QStringList captions{tr("LIRK Style"),   tr("Mcintosh Style"), tr("Mint Style"),
                               tr("Purple Style"), tr("Red Style"),      tr("White Style")};
    for (int mode = 1; mode <= VU_THEME_COUNT; mode++)
        flow->addWidget(createThemeButton(mode, captions.at(mode - 1)));

    auto *widget_flow = new QWidget();
    widget_flow->setObjectName(QStringLiteral("widget_flow"));
    widget_flow->setStyleSheet(QStringLiteral("border-left:1px solid #303030;"));
    widget_flow->setLayout(flow);
    return widget_flow;
}

QPushButton *SettingVU::createThemeButton(int p_vuMode, const QString &p_caption)
{
    auto *button = new QPushButton();
    button->setObjectName(QStringLiteral("btn_style_lirk"));
    button->setFixedSize(311, 186);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty(VU_PROP_MODE, p_vuMode);
    button->setStyleSheet(QStringLiteral("#btn_style_lirk { background-color:#000000;") + VU_BORDER_PLAIN
                          + QStringLiteral(" }"));

    QLabel *picture = UiUtil::createImageLabel(vuPicture(p_vuMode, false), nullptr);
    picture->setStyleSheet(QStringLiteral("border:0px;background-color:transparent;"));
    auto *caption = new QLabel(p_caption);
    caption->setStyleSheet(QStringLiteral("font-size:17px;color:#E5E5E4;background-color:transparent;border:0px;"));
    caption->setAlignment(Qt::AlignCenter);
    auto *vl_button = new QVBoxLayout(button);
    vl_button->setContentsMargins(0, 0, 0, 0);
    vl_button->setSpacing(0);
    vl_button->setAlignment(Qt::AlignCenter);
    vl_button->addWidget(picture, 0, Qt::AlignCenter);
    vl_button->addSpacing(20);
    vl_button->addWidget(caption, 0, Qt::AlignCenter);
    connect(button, &QPushButton::clicked, this, &SettingVU::slot_changedThema);

    list_themes.append(button);
    list_pictures.append(picture);
    list_picturePaths.append(vuPicture(p_vuMode, false));
    return button;
}

int SettingVU::markedTheme() const
{
    for (int i = 0; i < list_themes.size(); i++)
        if (list_themes.at(i)->styleSheet().contains(VU_BORDER_CHOSEN))
            return i + 1;
    return 0;
}

QString SettingVU::pictureOf(int p_vuMode) const
{
    return list_picturePaths.value(p_vuMode - 1);
}

void SettingVU::setAllThemesOff()
{
    for (int i = 0; i < list_themes.size(); i++) {
        list_picturePaths[i] = vuPicture(i + 1, false);
        list_pictures.at(i)->setPixmap(UiUtil::loadPixmap(list_picturePaths.at(i)));
        QString style = list_themes.at(i)->styleSheet();
        list_themes.at(i)->setStyleSheet(style.replace(VU_BORDER_CHOSEN, VU_BORDER_PLAIN));
    }
}

void SettingVU::setSelectedTheme(int p_vuMode)
{
    if (p_vuMode < 1 || p_vuMode > list_themes.size())
        return;
    const int i = p_vuMode - 1;
    list_picturePaths[i] = vuPicture(p_vuMode, true);
    list_pictures.at(i)->setPixmap(UiUtil::loadPixmap(list_picturePaths.at(i)));
    QString style = list_themes.at(i)->styleSheet();
    list_themes.at(i)->setStyleSheet(style.replace(VU_BORDER_PLAIN, VU_BORDER_CHOSEN));
}

bool SettingVU::isRefusedInVideo()
{
    static const QStringList videoTypes{"VIDEO", "YOUTUBE", "TIDAL_VIDEO", "BUGS_MV"};
    if (!videoTypes.contains(global.device.playType))
        return false;
    ToastMsg::show(this, QString(), tr("Not supported in current mode."));
    return true;
}

bool SettingVU::canSend() const
{
    return !global.device.getDeviceIP().isEmpty();
}

void SettingVU::sendVuMode(int p_id, const QString &p_endpoint, const QJsonObject &p_json)
{
    auto *http = NetworkHttp::create(this, &SettingVU::slot_responseHttp);
    http->request(p_id, DeviceApi::controlUrl(p_endpoint).toString(), p_json, true, false);
}

void SettingVU::requestVuMode()
{
    setAllThemesOff();
    if (canSend())
        sendVuMode(HTTP_VU_GET, QStringLiteral("vu.mode.type.get"), QJsonObject());
}

void SettingVU::slot_changedThema()
{
    if (isRefusedInVideo() || !canSend())
        return;
    setAllThemesOff();
    vuMode = sender() ? sender()->property(VU_PROP_MODE).toInt() : 0;
    setSelectedTheme(vuMode);
    sendVuMode(HTTP_VU_SET, QStringLiteral("vu.mode.type.set"), QJsonObject{{"vu_mode", vuMode}});
}

void SettingVU::slot_modeOnOff(bool flagOn)
{
    // A refused flip goes back: the switch shows what the device keeps.
    if (isRefusedInVideo() || !canSend()) {
        onOff_stay->setValue(!flagOn);
        return;
    }
    setAllThemesOff();
    if (flagOn) {
        if (vuMode <= 0)
            vuMode = 1;
        setSelectedTheme(vuMode);
    }
    sendVuMode(HTTP_VU_SET, QStringLiteral("vu.mode.type.set"), QJsonObject{{"vu_mode", vuMode}});
}

void SettingVU::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_VU_GET || !p_jsonObject.contains("vu_mode"))
        return;
    vuMode = p_jsonObject.value("vu_mode").toInt();
    if (vuMode > 0) {
        onOff_stay->setValue(true);
        setSelectedTheme(vuMode);
    }
}
