#pragma once
// The Qobuz setting tab: the login panel while no Qobuz login is held, the
// account and "Log out" while one is. Without a login the router shows this
// page for every code.
#include "qobuz/abstractqobuzsubwidget.h"

class QStackedWidget;

namespace tidal {
class AccountRow;
}

namespace qobuz {

class QobuzSettings : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    explicit QobuzSettings(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_acceptedDialogLogin() override;
    void slot_clickBtnLogout();
    void slot_successProcLogout();

private:
    QStackedWidget *stackedWidget = nullptr;
    QWidget *widget_loginNeeded = nullptr;
    tidal::AccountRow *widget_account = nullptr;
};

} // namespace qobuz
