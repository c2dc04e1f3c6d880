#include "tidal/tidalsettings.h"

#include "core/constants.h"
#include "core/global.h"
#include "tidal/proccommon.h"
#include "tidal/proclirkplay_withtidal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace tidal {

namespace {
const int SETTINGS_LOGIN_WATCH_MS = 1000;
const int SETTINGS_ACCOUNT_MAX_WIDTH = 1200;
} // namespace

TidalSettings::TidalSettings(QWidget *parent)
    : AbstractTidalSubWidget(NoneScroll, parent)
{
    widget_loginNeeded = createWidget_needLogin();
    widget_account = createWidget_account();
    stackedWidget = new QStackedWidget();
    stackedWidget->addWidget(widget_loginNeeded);
    stackedWidget->addWidget(widget_account);
    box_contents->addWidget(stackedWidget);

    timer_loginWatch = new QTimer(this);
    timer_loginWatch->setInterval(SETTINGS_LOGIN_WATCH_MS);
    connect(timer_loginWatch, &QTimer::timeout, this, &TidalSettings::slot_change_logout);
    timer_loginWatch->start();
}

QWidget *TidalSettings::createWidget_account()
{
    label_account = new QLabel();
    label_account->setContentsMargins(34, 25, 10, 25);
    label_account->setStyleSheet("font-size:18px; color:#ffffff;");

    auto *btn_logout = new QPushButton(tr("Log out"));
    btn_logout->setFixedHeight(34);
    btn_logout->setCursor(Qt::PointingHandCursor);
    btn_logout->setStyleSheet(".QPushButton { background-color:transparent; color:#e6e6e6; font-size:15px; "
                              "border:2px solid #666666; border-radius:17px; padding-left:23px; padding-right:23px; }");
    connect(btn_logout, &QPushButton::clicked, this, &TidalSettings::slot_clickBtnLogout);

    auto *hl_account = new QHBoxLayout();
    hl_account->setContentsMargins(0, 0, 30, 0);
    hl_account->setSpacing(0);
    hl_account->setAlignment(Qt::AlignTop);
    hl_account->addWidget(label_account);
    hl_account->addWidget(btn_logout, 1, Qt::AlignRight | Qt::AlignVCenter);

    auto *line = new QWidget();
    line->setFixedHeight(1);
    line->setStyleSheet("background-color:#4d4d4d;");

    auto *widget = new QWidget();
    widget->setMaximumWidth(SETTINGS_ACCOUNT_MAX_WIDTH);
    auto *vl = new QVBoxLayout(widget);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setSpacing(0);
    vl->addLayout(hl_account);
    vl->addWidget(line);
    vl->addWidget(new QWidget(), 1);
    return widget;
}

void TidalSettings::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    if (!is_tidal_logined()) {
        stackedWidget->setCurrentWidget(widget_loginNeeded);
        box_contents->setAlignment(Qt::AlignCenter);
        return;
    }
    stackedWidget->setCurrentWidget(widget_account);
    box_contents->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label_account->setText(global.user_forTidal.getEmail() + tr("  (Account ID)"));
}

void TidalSettings::slot_change_logout()
{
    const DataUser_forTIDAL &user = global.user_forTidal;
    if (user.isEnteredMain() && user.isLogined())
        flagLoginSeen = true;
    if (flagLoginSeen && !user.isLogined())
        emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_T_SETTINGS}});
    else if (!flagLoginSeen && user.isLogined())
        emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_T_HOME}});
    flagLoginSeen = user.isLogined();
}

void TidalSettings::slot_clickBtnLogout()
{
    // Local first: the client builds its request with the token in hand and
    // drops the stored one; the login in memory goes before anything leaves.
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::successLogout, this, &TidalSettings::slot_successProcLogout);
    proc->request_logout();

    auto *play = new ProcLirkPlay_withTidal(this);
    play->request_set_session_info(LirkSessionInfo_forTidal());
    global.user_forTidal.clearLoginInfo();
    // A hung or refused reply must not keep the account shown.
    setActivePage();
}

void TidalSettings::slot_successProcLogout()
{
    setActivePage();
}

void TidalSettings::slot_acceptedDialogLogin()
{
    AbstractTidalSubWidget::slot_acceptedDialogLogin();
    setActivePage();
}

} // namespace tidal
