#include "setting/settingmypage.h"

#include "core/global.h"
#include "core/linker.h"
#include "login/dialoglogin.h"
#include "setting/settingui.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

SettingMyPage::SettingMyPage(QWidget *parent)
    : QWidget(parent)
{
    connect(Linker::getInstance(), &Linker::signal_logined, this, &SettingMyPage::slot_getMyInfo_loginAfter);
    setUIControl();
}

void SettingMyPage::setUIControl()
{
    lb_nickname = new QLabel();
    lb_nickname->setAlignment(Qt::AlignCenter);
    lb_nickname->setStyleSheet(QStringLiteral("font-size:22px;color:#FFFFFF;font:bold;"));
    auto *widget_logined = new QWidget();
    auto *vl_logined = new QVBoxLayout(widget_logined);
    vl_logined->setContentsMargins(33, 60, 33, 0);
    vl_logined->setAlignment(Qt::AlignTop);
    vl_logined->addWidget(lb_nickname);

    stackedWidget_login = new QStackedWidget();
    stackedWidget_login->addWidget(createLoginBeforeWidget());
    stackedWidget_login->addWidget(widget_logined);

    QVBoxLayout *vl_column = SettingUi::createTitledPage(this, tr("My page"));
    vl_column->addWidget(stackedWidget_login);
    refreshLoginState();
}

QWidget *SettingMyPage::createLoginBeforeWidget()
{
    auto *label = new QLabel(tr("Log in to see your page."));
    label->setStyleSheet(QStringLiteral("background-color:transparent;color:#FFFFFF;font-size:18px;"));
    QPushButton *button = UiUtil::createRoundButton(
        tr("Login"), QStringLiteral("#btn_login { background-color:transparent;font-size:18px;color:#FFFFFF;"
                                    "border:1px solid #B18658;border-radius:20px; }"));
    button->setObjectName(QStringLiteral("btn_login"));
    connect(button, &QPushButton::clicked, this, &SettingMyPage::slot_showLoginPage);
    QWidget *notice = UiUtil::createNotice(label, button, 30);
    notice->setContentsMargins(0, 80, 0, 0);
    return notice;
}

void SettingMyPage::refreshLoginState()
{
    const bool flagLogined = global.user.isLogined();
    lb_nickname->setText(flagLogined ? global.user.getUserName() : QString());
    stackedWidget_login->setCurrentIndex(flagLogined ? 1 : 0);
}

void SettingMyPage::slot_showLoginPage()
{
    auto *dialog = new Dialog::DialogLogin(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->exec();
}

void SettingMyPage::slot_getMyInfo_loginAfter()
{
    refreshLoginState();
    emit signal_changeMyInfoData();
}
