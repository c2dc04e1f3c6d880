/*
 * Lays out a centred-style notice of fixed height, a text with a button, and runs the login dialog
 * modally when the button is clicked.
 */
#include "setting/loginnotice.h"

#include "login/dialoglogin.h"
#include "setting/settingui.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int NOTICE_HEIGHT = 500;
const int NOTICE_SPACING = 30;

} // namespace

LoginNotice::LoginNotice(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("widget_loginBefore"));
    setFixedHeight(NOTICE_HEIGHT);
    // A QWidget subclass doesn't paint a style sheet background without this attribute. The
    // "#widget_loginBefore" selector below matches the object name set above, which keeps the
    // gradient off the label and button.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#widget_loginBefore { %1 }").arg(SettingUi::memberGradient()));

    auto *label = new QLabel(tr("You can use various services through Login."));
    label->setStyleSheet(QStringLiteral("background-color:transparent;color:#CCCCCC;font-size:20px;"));
    auto *button = new QPushButton(tr("Login"));
    button->setObjectName(QStringLiteral("btn_login"));
    button->setFixedSize(230, 55);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("#btn_login { background-color:transparent;font-size:20px;color:#CCCCCC;"
                                         "border:3px solid #666666;border-radius:27px; }"));
    // Same radius as the border in the style sheet above.
    FocusRingStyle::setShapeRadius(button, 27);
    connect(button, &QPushButton::clicked, this, &LoginNotice::slot_showLoginPage);

    auto *vl_notice = new QVBoxLayout(this);
    vl_notice->setContentsMargins(0, 0, 0, 0);
    vl_notice->addWidget(UiUtil::createNotice(label, button, NOTICE_SPACING));
}

void LoginNotice::slot_showLoginPage()
{
    // exec() blocks until the dialog is closed, and the attribute then has it deleted. The pointer
    // must not be used after exec() returns.
    auto *dialog = new Dialog::DialogLogin(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}
