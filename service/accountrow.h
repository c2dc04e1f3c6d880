#pragma once
// The account page of the TIDAL and Qobuz setting tabs: the service
// account's e-mail with "(Account ID)" and a "Log out" button on one row
// under a line, at most 1200 px wide.
#include <QWidget>

class QLabel;

namespace tidal {

class AccountRow : public QWidget {
    Q_OBJECT
public:
    explicit AccountRow(QWidget *parent = nullptr);

    void setAccount(const QString &p_email);

signals:
    void logoutClicked();

private:
    QLabel *label_account = nullptr;
};

} // namespace tidal
