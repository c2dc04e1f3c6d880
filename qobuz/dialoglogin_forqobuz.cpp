/*
 * Builds the frameless sign-in dialog and carries one login attempt from the button to its result.
 * slot_clickedLogin() checks the two fields, disables btn_login and hands the input to a
 * ProcCommon, whose signals lead to slot_failedLogin() or slot_successLogin(). A failure enables
 * the button again for another try; a success leaves it disabled, announces the login, asks for
 * the genre list and closes the dialog.
 */
#include "qobuz/dialoglogin_forqobuz.h"

#include "qobuz/proccommon.h"
#include "widget/onoffwidget.h"
#include "widget/toastmsg.h"
#include "widget/translucencyutil.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qobuz {

namespace {

constexpr int kQobuzLoginWidth = 700;
constexpr int kQobuzLoginHeight = 450;
constexpr int kQobuzLoginMaxLength = 30;

// Creates the field without a parent; adding it to the body layout, which ends up inside
// widget_total, gives it its owner.
QLineEdit *qobuzLoginField(const QString &p_placeholder, const QString &p_style)
{
    auto *field = new QLineEdit();
    field->setMaxLength(kQobuzLoginMaxLength);
    field->setPlaceholderText(p_placeholder);
    field->setFixedHeight(50);
    UiUtil::styleInputField(field, p_style);
    return field;
}

} // namespace

DialogLogin_forQobuz::DialogLogin_forQobuz(QWidget *parent)
    : QDialog(parent)
{
    setModal(true);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    TranslucencyUtil::setGround(this);
    setWindowTitle(tr("Qobuz Login"));
    setFixedSize(kQobuzLoginWidth, kQobuzLoginHeight);
    // The dialog itself stays transparent, so that only widget_total, with its rounded corners, is
    // seen as the panel.
    setStyleSheet("background-color:transparent;");

    auto *widget_total = new QWidget();
    widget_total->setObjectName("widget_total");
    // The id selector keeps the border and ground on this one widget; without it the rule would
    // cascade to the labels and fields inside.
    widget_total->setStyleSheet("#widget_total {background-color:#333333;border-radius:4px;border:1px solid #4D4D4D;}");
    auto *vl_total = new QVBoxLayout(widget_total);
    // One pixel on each side keeps the children from covering the panel's border.
    vl_total->setContentsMargins(1, 1, 1, 1);
    vl_total->setSpacing(0);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->addWidget(createTitleBar());
    vl_total->addLayout(createBody());

    auto *vl_dialog = new QVBoxLayout(this);
    vl_dialog->setContentsMargins(0, 0, 0, 0);
    vl_dialog->setSpacing(0);
    vl_dialog->addWidget(widget_total);
    // createBody() has to run first, as it creates lineEdit_email.
    lineEdit_email->setFocus();
}

QWidget *DialogLogin_forQobuz::createTitleBar()
{
    auto *widget_top = new QWidget();
    widget_top->setObjectName("widget_top");
    widget_top->setStyleSheet("#widget_top { background-color:transparent; border-bottom:1px solid #404040; }");
    auto *hl_top = new QHBoxLayout(widget_top);
    hl_top->setContentsMargins(0, 0, 0, 0);
    hl_top->setSpacing(0);
    auto *lb_title = new QLabel(tr("Qobuz Login"));
    lb_title->setAlignment(Qt::AlignCenter);
    // The left padding equals the 70 pixels of the close button on the right, so the text is
    // centred on the whole bar and not just on the space beside the button.
    lb_title->setStyleSheet("color:#FFFFFF; font-size:22px; background-color:transparent; padding-left:70px;");
    hl_top->addWidget(lb_title, 1);
    QPushButton *btn_close = UiUtil::createImageButton("btn_close", ":images/icon_close_gray.png", nullptr);
    btn_close->setFixedSize(70, 70);
    btn_close->setCursor(Qt::PointingHandCursor);
    connect(btn_close, &QPushButton::clicked, this, &QDialog::reject);
    hl_top->addWidget(btn_close);
    return widget_top;
}

// Also sets the three input members and btn_login that slot_clickedLogin() reads. The returned
// layout has no parent yet; the constructor's addLayout() takes it over.
QLayout *DialogLogin_forQobuz::createBody()
{
    auto *vl_body = new QVBoxLayout();
    vl_body->setSpacing(0);
    vl_body->setContentsMargins(25, 45, 25, 0);
    vl_body->setAlignment(Qt::AlignTop);
    lineEdit_email = qobuzLoginField(tr("e-mail"), "font-size:20px; background-color:#212121; "
                                                   "border-radius:2px; border:1px solid #4d4d4d; padding-left:23px;");
    lineEdit_password = qobuzLoginField(tr("password"), "font-size:20px;background-color:#212121;"
                                                        "border-radius:2px;border:1px solid #4d4d4d;padding-left:23px;");
    lineEdit_password->setEchoMode(QLineEdit::Password);
    vl_body->addWidget(lineEdit_email);
    vl_body->addSpacing(30);
    vl_body->addWidget(lineEdit_password);
    vl_body->addSpacing(17);

    auto *hl_keep = new QHBoxLayout();
    hl_keep->setContentsMargins(0, 0, 0, 0);
    hl_keep->setSpacing(20);
    hl_keep->addStretch(1);
    auto *lb_keep = new QLabel(tr("Stay signed in"));
    lb_keep->setStyleSheet("color:#CCCCCC;font-size:18px;");
    hl_keep->addWidget(lb_keep, 0, Qt::AlignVCenter);
    onOff_keepLogin = new OnOffWidget();
    onOff_keepLogin->setValue(true);
    onOff_keepLogin->setCursor(Qt::PointingHandCursor);
    hl_keep->addWidget(onOff_keepLogin, 0, Qt::AlignVCenter);
    vl_body->addLayout(hl_keep);
    vl_body->addSpacing(60);

    btn_login = new QPushButton(tr("Login"));
    btn_login->setObjectName("btn_login");
    btn_login->setFixedHeight(55);
    btn_login->setStyleSheet("font-size:20px;color:#FFFFFF;background-color:#B18658;border-radius:27px;"
                             "margin-left:25px;margin-right:25px;");
    // Uses the same radius as the border-radius in the style sheet above, about half of the 55
    // pixel height; change both together.
    FocusRingStyle::setShapeRadius(btn_login, 27);
    btn_login->setCursor(Qt::PointingHandCursor);
    connect(btn_login, &QPushButton::clicked, this, &DialogLogin_forQobuz::slot_clickedLogin);
    vl_body->addWidget(btn_login);
    return vl_body;
}

void DialogLogin_forQobuz::slot_clickedLogin()
{
    // A disabled button sends no clicks, but this slot is public and can be called directly, so
    // the check also stops a second request from that side.
    if (!btn_login->isEnabled())
        return;
    const QString email = lineEdit_email->text().trimmed();
    const QString password = lineEdit_password->text().trimmed();
    // Both checks come before the button is disabled, so an early return leaves it ready for the
    // next press.
    if (email.isEmpty()) {
        ToastMsg::show(this, QString(), tr("Please enter your Qobuz account email."));
        return;
    }
    if (password.isEmpty()) {
        ToastMsg::show(this, QString(), tr("Please enter a password."));
        return;
    }
    UserLoginInfo info;
    info.email = email;
    info.password = password;
    info.flagSavedLoginInfo = onOff_keepLogin->getValue();
    // Disabled before the request starts, so that a failure reported at once would still find the
    // button enabled at the end.
    btn_login->setEnabled(false);
    auto *proc = new ProcCommon(this);
    // Both results are connected before request_login(), so neither can be missed. Each attempt
    // has its own ProcCommon, owned by the dialog.
    connect(proc, &ProcCommon::failedLogin, this, &DialogLogin_forQobuz::slot_failedLogin);
    connect(proc, &ProcCommon::successLogin, this, &DialogLogin_forQobuz::slot_successLogin);
    proc->request_login(info);
}

void DialogLogin_forQobuz::slot_failedLogin(QString errorMsg)
{
    btn_login->setEnabled(true);
    ToastMsg::show(this, QString(), errorMsg);
}

void DialogLogin_forQobuz::slot_successLogin()
{
    // Listeners hear of the login before the genre request starts and while the dialog is still
    // open.
    emit successLogin();
    auto *proc = new ProcCommon(this);
    proc->request_getListGenres();
    // Closing a visible QDialog this way ends it as rejected, just like btn_close does, so callers
    // have to tell success by successLogin() and not by the dialog's result code.
    close();
}

} // namespace qobuz
