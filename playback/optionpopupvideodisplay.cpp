/*
 * Builds a small popup window around one menu of four display sizes and sends the chosen size to
 * the device. Each menu action carries its size index as a dynamic property, so one slot serves
 * all four: it reads the index back from the action that fired and passes it to the device's
 * control URL. The window hides as soon as the menu hides or an entry is triggered, and the reply
 * is ignored.
 */
#include "playback/optionpopupvideodisplay.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/networkhttp.h"
#include "widget/translucencyutil.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

namespace {

const int HTTP_SET_VIDEO_SETTING = 2;
const char *const PROPERTY_DISPLAY_INDEX = "displayIndex";

const QString STYLE_TOTAL = QStringLiteral(
    "#widget_total { background-color:#333333;border-radius:5px;border:1px solid #4D4D4D; } "
    "QMenu { font-size:14px;color:#CCCCCC;background-color:transparent; } "
    "QMenu::item { padding-left:25px;padding-top:12px;padding-bottom:12px;background-color:transparent; } "
    "QMenu::item:selected { background-color:#4D4D4D; } QMenu::indicator { color:red; background-color:yellow } ");

} // namespace

OptionPopupVideoDisplay::OptionPopupVideoDisplay(QWidget *parent)
    : QDialog(parent)
{
    // Qt::Popup makes a click outside the window close it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    TranslucencyUtil::setGround(this);

    menu = new QMenu();
    menu->setFixedWidth(180);
    menu->setContentsMargins(0, 0, 0, 0);
    menu->setCursor(Qt::PointingHandCursor);
    connect(menu, &QMenu::aboutToHide, this, &QDialog::hide);
    // A menu inside a window stays shown after a choice: the window closes
    // itself, or, invisible, it would take the next click.
    connect(menu, &QMenu::triggered, this, &QDialog::hide);

    auto *widget_total = new QWidget();
    widget_total->setObjectName(QStringLiteral("widget_total"));
    widget_total->setStyleSheet(STYLE_TOTAL);
    auto *vl_menu = new QVBoxLayout(widget_total);
    vl_menu->setContentsMargins(0, 0, 0, 0);
    vl_menu->setSpacing(0);
    vl_menu->setSizeConstraint(QLayout::SetFixedSize);
    vl_menu->addWidget(menu); // the layout's widget becomes the menu's parent

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    // SetFixedSize ties the popup to its content's size hint, so it needs no resize of its own
    // when entries change.
    vl_total->setSizeConstraint(QLayout::SetFixedSize);
    vl_total->addWidget(widget_total);

    // The number, not the row position, is what the device receives, so rows may be reordered as
    // long as each text keeps its number.
    const QList<QPair<QString, int>> sizes{
        {tr("Best fit"), 0}, {tr("16:9"), 1}, {tr("4:3"), 2}, {tr("Center"), 3}};
    for (const auto &size : sizes) {
        QAction *action = menu->addAction(size.first);
        action->setProperty(PROPERTY_DISPLAY_INDEX, size.second);
        connect(action, &QAction::triggered, this, &OptionPopupVideoDisplay::slot_setSettingValue);
    }
    hide();
}

void OptionPopupVideoDisplay::slot_setSettingValue()
{
    // sender() is only set while a signal is being delivered, so this slot does nothing when
    // called directly; it also sends nothing while no device address is known.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action || global.device.getDeviceIP().isEmpty())
        return;
    // Choosing 4:3, for example, sends curDisplaySize 2 with settingType VIDEO_DISPLAY.
    const QJsonObject body{{"curDisplaySize", action->property(PROPERTY_DISPLAY_INDEX).toInt()},
                           {"settingType", "VIDEO_DISPLAY"}};
    auto *http = NetworkHttp::create(this, &OptionPopupVideoDisplay::slot_responseHttp);
    http->request(HTTP_SET_VIDEO_SETTING, DeviceApi::controlUrl("set_video_setting_value").toString(), body, true, false);
}

void OptionPopupVideoDisplay::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // The device's answer changes nothing here.
    Q_UNUSED(p_id)
    Q_UNUSED(p_jsonObject)
}
