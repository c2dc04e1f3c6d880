/*
 * Switches between a login panel and an account row according to the TIDAL login held in memory.
 * Activation, an accepted login dialog and a logout all go through setActivePage(), which picks
 * the panel anew. Separately, a timer compares the login with the state it last saw and asks for a
 * page change when the two differ.
 */
#include "tidal/tidalsettings.h"

#include "core/constants.h"
#include "core/global.h"
#include "tidal/proccommon.h"
#include "service/accountrow.h"
#include "tidal/proclirkplay_withtidal.h"

#include <QStackedWidget>
#include <QTimer>

namespace tidal {

namespace {
const int SETTINGS_LOGIN_WATCH_MS = 1000;
} // namespace

TidalSettings::TidalSettings(QWidget *parent)
    : AbstractTidalSubWidget(NoneScroll, parent)
{
    widget_loginNeeded = createWidget_needLogin();
    widget_account = new AccountRow();
    connect(widget_account, &AccountRow::logoutClicked, this, &TidalSettings::slot_clickBtnLogout);
    stackedWidget = new QStackedWidget();
    stackedWidget->addWidget(widget_loginNeeded);
    stackedWidget->addWidget(widget_account);
    box_contents->addWidget(stackedWidget);

    // The timer starts with the page object and is not stopped when another page is shown, so
    // login changes are noticed there too.
    timer_loginWatch = new QTimer(this);
    timer_loginWatch->setInterval(SETTINGS_LOGIN_WATCH_MS);
    connect(timer_loginWatch, &QTimer::timeout, this, &TidalSettings::slot_change_logout);
    timer_loginWatch->start();
}

void TidalSettings::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    if (!is_tidal_logined()) {
        stackedWidget->setCurrentWidget(widget_loginNeeded);
        // Both branches set the alignment, because the layout is shared by the two panels and
        // keeps the last value.
        box_contents->setAlignment(Qt::AlignCenter);
        return;
    }
    stackedWidget->setCurrentWidget(widget_account);
    box_contents->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    widget_account->setAccount(global.user_forTidal.getEmail());
}

// A change is reported once, since the last line stores the state just seen. A login found after
// the main page was entered sets the flag first, so no move follows; one found before that leads
// to the home page. When a seen login disappears, the settings page is requested.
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

// The click has already refreshed the page; this picks the panel again from the login held when
// the reply arrives.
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
