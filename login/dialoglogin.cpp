/*
 * Shows the member login form, posts the ID and the password digest to the cloud and turns a good
 * reply into the member session in global.user. A click on the login button checks the fields,
 * locks the button and sends one request; its answer runs through slot_responseHttp to
 * responseAuthLogin. That either fills the session, has the login saved and the device told, and
 * emits signal_logined before closing, or shows why the login failed. flagClosed links reject()
 * with the reply: an answer that arrives after the user has left is dropped.
 */
#include "login/dialoglogin.h"

#include "core/cloudapi.h"
#include "core/datauser.h"
#include "core/global.h"
#include "core/httpresult.h"
#include "core/linker.h"
#include "core/memberdevicenotice.h"
#include "core/networkhttp.h"
#include "core/usertable.h"
#include "login/dialogjoinagree.h"
#include "login/memberdialogframe.h"
#include "widget/onoffwidget.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialog {

namespace {

// Makes both the ID and the password field, so the limit of 30 characters holds for each;
// QLineEdit cuts longer pasted text at the limit.
QLineEdit *createLoginField(const QString &p_placeholder)
{
    auto *field = new QLineEdit();
    field->setMaxLength(30);
    field->setPlaceholderText(p_placeholder);
    field->setFixedHeight(50);
    field->setTextMargins(23, 0, 23, 0);
    UiUtil::styleInputField(
        field, QStringLiteral("font-size:20px;background-color:#212121;border-radius:2px;border:1px solid #4D4D4D;"));
    return field;
}

QPushButton *createFlatButton(const QString &p_text)
{
    auto *button = new QPushButton(p_text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFlat(true);
    button->setStyleSheet(QStringLiteral("font-size:16px;color:#CCCCCC;background-color:transparent;border:0px;"));
    UiUtil::keepRingOffLabel(button);
    return button;
}

} // namespace

DialogLogin::DialogLogin(QWidget *parent)
    : QDialog(parent)
    , linker(Linker::getInstance())
{
    setUIControl();
}

void DialogLogin::setUIControl()
{
    QVBoxLayout *vl_panel = MemberDialogFrame::create(this, tr("login"));
    vl_panel->setAlignment(Qt::AlignTop);
    vl_panel->addLayout(createForm());
    vl_panel->addSpacing(20);
    vl_panel->addWidget(UiUtil::createLine(QStringLiteral("#444444"), 1));
    vl_panel->addLayout(createLowerBlock());
    vl_panel->addStretch(1);
    // In reading order: the switch between the password and the login.
    QWidget::setTabOrder(le_password, onOff_stay);
    // Each call puts its second widget right behind its first, so the two together give password,
    // switch, login. The widgets come from createForm(), which must have run before.
    QWidget::setTabOrder(onOff_stay, btn_login);
    le_email->setFocus();
}

QLayout *DialogLogin::createForm()
{
    le_email = createLoginField(tr("ID"));
    le_password = createLoginField(tr("password"));
    le_password->setEchoMode(QLineEdit::Password);

    auto *lb_stay = new QLabel(tr("Stay signed in"));
    lb_stay->setStyleSheet(QStringLiteral("color:#E5E5E4;font-size:18px;background-color:transparent;"));
    onOff_stay = new OnOffWidget();
    onOff_stay->setCursor(Qt::PointingHandCursor);
    // A widget without a focus policy is no Tab stop, and the tab order set in setUIControl()
    // counts on the switch being one.
    onOff_stay->setFocusPolicy(Qt::StrongFocus);
    // The switch starts on, so a login is kept for the next start unless the user turns it off
    // first.
    onOff_stay->setValue(true);
    auto *hl_stay = new QHBoxLayout();
    hl_stay->setSpacing(20);
    hl_stay->setAlignment(Qt::AlignVCenter);
    hl_stay->addStretch(1);
    hl_stay->addWidget(lb_stay);
    hl_stay->addWidget(onOff_stay);

    btn_login = new QPushButton(tr("login"));
    btn_login->setObjectName(QStringLiteral("btn_login"));
    btn_login->setFixedHeight(55);
    btn_login->setCursor(Qt::PointingHandCursor);
    // The :disabled colours show while a request is under way, from the click in slot_clickedLogin
    // until slot_responseHttp unlocks the button.
    btn_login->setStyleSheet(QStringLiteral(
        "#btn_login { background-color:#B18658;color:#FFFFFF;font-size:20px;border-radius:27px;border:0px; }"
        " #btn_login:disabled { background-color:#6B5238;color:#CCCCCC; }"));
    FocusRingStyle::setShapeRadius(btn_login, 27);
    connect(btn_login, &QPushButton::clicked, this, &DialogLogin::slot_clickedLogin);

    auto *vl_form = new QVBoxLayout();
    vl_form->setContentsMargins(25, 45, 25, 0);
    vl_form->setSpacing(0);
    vl_form->setAlignment(Qt::AlignTop);
    vl_form->addWidget(le_email);
    vl_form->addSpacing(30);
    vl_form->addWidget(le_password);
    vl_form->addSpacing(17);
    vl_form->addLayout(hl_stay);
    vl_form->addSpacing(60);
    vl_form->addWidget(btn_login);
    return vl_form;
}

QLayout *DialogLogin::createLowerBlock()
{
    auto *btn_join = new QPushButton(tr("Sign Up"));
    btn_join->setObjectName(QStringLiteral("btn_join"));
    btn_join->setFixedHeight(55);
    btn_join->setCursor(Qt::PointingHandCursor);
    btn_join->setStyleSheet(QStringLiteral(
        "#btn_join { background-color:transparent;color:#FFFFFF;font-size:20px;border:3px solid #666666;"
        "border-radius:27px; }"));
    FocusRingStyle::setShapeRadius(btn_join, 27);
    connect(btn_join, &QPushButton::clicked, this, &DialogLogin::slot_clickedJoin);

    QPushButton *btn_findEmail = createFlatButton(tr("Find Email"));
    QPushButton *btn_findPassword = createFlatButton(tr("Find Forgot your password"));
    connect(btn_findEmail, &QPushButton::clicked, this, &DialogLogin::slot_clickedFindId);
    connect(btn_findPassword, &QPushButton::clicked, this, &DialogLogin::slot_clickedFindId);
    auto *lb_bar = new QLabel(QStringLiteral("|"));
    lb_bar->setStyleSheet(QStringLiteral("font-size:16px;color:#666666;background-color:transparent;"));
    auto *hl_find = new QHBoxLayout();
    hl_find->setSpacing(10);
    hl_find->setAlignment(Qt::AlignCenter);
    hl_find->addWidget(btn_findEmail);
    hl_find->addWidget(lb_bar);
    hl_find->addWidget(btn_findPassword);

    auto *vl_lower = new QVBoxLayout();
    vl_lower->setContentsMargins(25, 20, 25, 0);
    vl_lower->setSpacing(0);
    vl_lower->setAlignment(Qt::AlignTop);
    vl_lower->addWidget(btn_join);
    vl_lower->addSpacing(53);
    vl_lower->addLayout(hl_find);
    return vl_lower;
}

// Returns at once, without a dialog, when a token is already there. Otherwise it blocks in the
// modal login until that is closed or destroyed.
bool DialogLogin::askMember(QWidget *p_parent)
{
    if (global.user.getAccessToken().isEmpty()) {
        // On the heap: the opener may go while the login runs (a page that
        // reloads on the login), and the dialog goes with it.
        const QPointer<DialogLogin> dialog = new DialogLogin(p_parent);
        dialog->exec();
        // If the opener has taken the dialog with it, the QPointer is null by now, and deleting
        // null does nothing.
        delete dialog.data();
    }
    // The answer comes from the token and not from the result of exec(), so it also holds when the
    // dialog was destroyed during the login.
    return !global.user.getAccessToken().isEmpty();
}

// QDialog leads Esc, the window's close button and close() on a visible dialog through here, but
// not accept(). The flag therefore marks a dialog left without a login.
void DialogLogin::reject()
{
    flagClosed = true;
    QDialog::reject();
}

void DialogLogin::slot_clickedLogin()
{
    const QString email = le_email->text().trimmed();
    // The text is trimmed, so an entry of spaces alone counts as empty and no request is sent.
    if (email.isEmpty()) {
        ToastMsg::show(this, QString(), tr("Please enter your ID."));
        return;
    }
    const QString password = le_password->text().trimmed();
    if (password.isEmpty()) {
        ToastMsg::show(this, QString(), tr("Please enter a password."));
        return;
    }
    // One request at a time: the button comes back with its answer.
    btn_login->setEnabled(false);
    // Cleared for each request: the mark of an earlier close would otherwise make the dialog
    // ignore the answer to this one.
    flagClosed = false;
    auto *http = NetworkHttp::create(this, [this](const HttpResult &p_result) { slot_responseHttp(p_result); });
    // The password goes out as the result of UserTable::passwordDigest(), not as typed. The id
    // given here is the one slot_responseHttp compares with.
    http->request(HTTP_AUTH_LOGIN, CloudApi::url(global.api_legacyV3, CloudApi::path_authLogin).toString(QUrl::FullyEncoded),
                  QJsonObject{{"user_name", email}, {"password", UserTable::passwordDigest(password)}}, true, false);
}

void DialogLogin::slot_responseHttp(const HttpResult &p_result)
{
    if (p_result.id != HTTP_AUTH_LOGIN)
        return;
    // Unlocked before the test of flagClosed, and for failed answers as well; otherwise a dialog
    // closed while waiting would come back with a dead button if it were shown again.
    btn_login->setEnabled(true);
    if (!flagClosed)
        responseAuthLogin(p_result.json);
}

void DialogLogin::responseAuthLogin(const QJsonObject &p_reply)
{
    // A "success" without the member's key, e-mail or name is no login.
    DataUser member;
    // The reply is read into a local record first, so a refused or incomplete one leaves
    // global.user as it was.
    member.setData(p_reply);
    if (CloudApi::isResultSuccess(p_reply) && member.isLogined()) {
        // This comes before the steps below: requestSetLirkUserInfo() reads the name, e-mail and
        // token from global.user, and the receivers of signal_logined find the session in place.
        global.user.setData(p_reply);
        // Reads the form's fields, so it must run before the signal that may destroy this dialog.
        saveAutoLoginInfo();
        requestSetLirkUserInfo();
        // The pages reload on it: the opener, and this dialog with it, may go.
        const QPointer<DialogLogin> self(this);
        emit linker->signal_logined();
        if (!self)
            return;
        // Over the opener: this dialog may go as soon as it is closed.
        ToastMsg::show(parentWidget() ? parentWidget() : this, QString(), tr("You are logged in."));
        accept();
        return;
    }
    // The server's "message", else its "msg", else ours.
    QString message;
    // A reply marked as a success but lacking the member's data skips the server's texts and gets
    // ours. For a failure with an empty "message" and a "msg" of "Wrong ID", the user sees "Wrong
    // ID"; with both empty, our own text.
    if (!CloudApi::isResultSuccess(p_reply)) {
        message = p_reply.value("message").toString();
        if (message.isEmpty())
            message = p_reply.value("msg").toString();
    }
    if (message.isEmpty())
        message = tr("You can't logged in.");
    ToastMsg::show(this, QString(), message);
}

// Runs after every good login, also with the switch off: the switch's value goes along and tells
// whether the login is to be kept.
void DialogLogin::saveAutoLoginInfo()
{
    UserTable::saveLoginAsync(le_email->text().trimmed(), UserTable::passwordDigest(le_password->text()),
                              onOff_stay->getCurrentValue(), this);
}

void DialogLogin::requestSetLirkUserInfo()
{
    MemberDeviceNotice::send(global.user.getUserName(), global.user.getEmail(), global.user.getAccessToken());
}

void DialogLogin::slot_clickedJoin()
{
    // close() runs reject(), so the answer to a login still under way is dropped while the sign-up
    // is open. The opener's exec() returns only after the consent dialog has ended, as this slot
    // has to finish first.
    close();
    DialogJoinAgree dialog;
    dialog.exec();
}

void DialogLogin::slot_clickedFindId()
{
    ToastMsg::show(this, QString(), tr("[B-03] Scenario change scheduled"));
}

} // namespace Dialog
