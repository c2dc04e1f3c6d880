#pragma once
// What the two SMB dialogs share: their form (the dialog's own first lines,
// then an ID and a password field and the buttons) and the connection of the
// PC to a share or host with that login. Confirm is disabled while the
// connection or the dialog's request runs.
#include "widget/abstractdialog.h"

#include <QList>
#include <QString>

class NetShareLogin;
class QLineEdit;
class QPushButton;

namespace Dialog {

class AbstractNetworkLoginDialog : public AbstractDialog
{
    Q_OBJECT
public:
    explicit AbstractNetworkLoginDialog(QWidget *parent = nullptr);

protected:
    // Lays out p_firstLines, the login fields and the buttons; Confirm runs
    // slot_ok().
    void buildForm(const QList<QWidget *> &p_firstLines);
    // Tells the user and gives false when the typed login is refused.
    bool checkLogin();
    // Connects the PC to the path with the typed login (setBusy first).
    void startLogin(const QString &p_host, const QString &p_path);
    void setBusy(bool p_flagBusy);
    bool isBusy() const { return flagBusy; }

    QString typedId() const;
    QString typedPassword() const;

    QLineEdit *le_id = nullptr;
    QLineEdit *le_pw = nullptr;

protected slots:
    virtual void slot_ok() = 0;
    // The connection ended; p_error says why it could not run, when it could not.
    virtual void slot_loginFinished(bool p_flagOk, QString p_error) = 0;

private:
    QPushButton *btn_ok = nullptr;
    NetShareLogin *login = nullptr;
    bool flagBusy = false;
};

} // namespace Dialog
