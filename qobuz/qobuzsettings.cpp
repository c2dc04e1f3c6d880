#include "qobuz/qobuzsettings.h"

#include "core/constants.h"
#include "core/global.h"
#include "qobuz/proccommon.h"
#include "qobuz/proclirkplay_withqobuz.h"
#include "service/accountrow.h"

#include <QStackedWidget>
#include <QVBoxLayout>

namespace qobuz {

QobuzSettings::QobuzSettings(QWidget *parent)
    : AbstractQobuzSubWidget(NoneScroll, parent)
{
    widget_loginNeeded = createWidget_loginNeeded();
    widget_account = new tidal::AccountRow();
    connect(widget_account, &tidal::AccountRow::logoutClicked, this, &QobuzSettings::slot_clickBtnLogout);
    stackedWidget = new QStackedWidget();
    stackedWidget->addWidget(widget_loginNeeded);
    stackedWidget->addWidget(widget_account);
    box_contents->addWidget(stackedWidget);
}

void QobuzSettings::setActivePage()
{
    AbstractQobuzSubWidget::setActivePage();
    if (!is_qobuz_logined()) {
        stackedWidget->setCurrentWidget(widget_loginNeeded);
        box_contents->setAlignment(Qt::AlignCenter);
        return;
    }
    stackedWidget->setCurrentWidget(widget_account);
    box_contents->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    widget_account->setAccount(global.user_forQobuz.getEmail());
}

void QobuzSettings::slot_clickBtnLogout()
{
    // The client takes the token into its request, then drops the session
    // and the stored login; the device is told to drop its session too.
    auto *proc = new ProcCommon(this);
    connect(proc, &ProcCommon::successLogout, this, &QobuzSettings::slot_successProcLogout);
    proc->request_logout();

    auto *play = new ProcLirkPlay_withQobuz(this);
    play->request_set_session_info(LirkSessionInfo_forQobuz());
    global.user_forQobuz.clearLoginInfo();
    // A hung or refused reply must not keep the account shown.
    setActivePage();
}

void QobuzSettings::slot_successProcLogout()
{
    setActivePage();
}

void QobuzSettings::slot_acceptedDialogLogin()
{
    AbstractQobuzSubWidget::slot_acceptedDialogLogin();
    setActivePage();
    emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_Q_HOME}});
}

} // namespace qobuz
