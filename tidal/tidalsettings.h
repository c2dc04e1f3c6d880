#pragma once
// The TIDAL setting tab: the login panel while no TIDAL login is held, the
// account and "Log out" while one is. It also watches the login once a
// second for as long as the section lives, and takes the section home when
// a login arrives from outside and back here when the login is gone.
#include "tidal/abstracttidalsubwidget.h"

class QStackedWidget;
class QTimer;

namespace tidal {

class AccountRow;

class TidalSettings : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalSettings(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_acceptedDialogLogin() override;
    void slot_clickBtnLogout();
    void slot_successProcLogout();
    void slot_change_logout();

private:
    QStackedWidget *stackedWidget = nullptr;
    QWidget *widget_loginNeeded = nullptr;
    AccountRow *widget_account = nullptr;
    QTimer *timer_loginWatch = nullptr;
    bool flagLoginSeen = false;
};

} // namespace tidal
