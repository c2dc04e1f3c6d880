/*
 * Signs up a new member with e-mail, nickname and password. The nickname has to pass a duplicate
 * check on the server first; flagCheckedNickname records that and falls back to false with each
 * edit of the field. slot_clickedJoin() goes through the local checks, then sends the member with
 * a digest of the password. The replies arrive in responseNicknameCheck() and responseJoin(), and
 * the dialog is accepted after the closing notice has been confirmed.
 */
#include "login/dialogjoin.h"

#include "core/cloudapi.h"
#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "core/usertable.h"
#include "login/memberdialogframe.h"
#include "widget/dialogconfirm.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialog {

namespace {

const int JOIN_PASSWORD_MIN = 5;

// The field is made without a parent; the layout it is added to hands it over to the dialog. The
// maximum length also cuts pasted text.
QLineEdit *createJoinField(const QString &p_placeholder, int p_maxLength)
{
    auto *field = new QLineEdit();
    field->setPlaceholderText(p_placeholder);
    field->setMaxLength(p_maxLength);
    field->setFixedHeight(50);
    UiUtil::styleInputField(field, QStringLiteral("font-size:20px;background-color:#212121;border-radius:2px;"
                                                  "border:1px solid #4d4d4d;padding-left:23px;"));
    return field;
}

} // namespace

DialogJoin::DialogJoin(QWidget *parent)
    : QDialog(parent)
{
    setUIControl();
}

void DialogJoin::setUIControl()
{
    QVBoxLayout *vl_panel = MemberDialogFrame::create(this, tr("Sign Up"), QSize(700, 560));
    vl_panel->setAlignment(Qt::AlignTop);
    vl_panel->addLayout(createForm());
    vl_panel->addSpacing(45);

    btn_join = new QPushButton(tr("Sign Up"));
    btn_join->setObjectName(QStringLiteral("btn_join"));
    btn_join->setFixedHeight(55);
    btn_join->setCursor(Qt::PointingHandCursor);
    btn_join->setStyleSheet(QStringLiteral(
        "#btn_join { background-color:#B18658;color:#FFFFFF;font-size:20px;border-radius:27px;border:0px;"
        "margin-left:25px;margin-right:25px; } #btn_join:disabled { background-color:#6B5238;color:#CCCCCC; }"));
    // Repeats the border-radius of the style sheet above, so the two must change together. 27 is
    // about half of the height of 55, which gives the button round ends.
    FocusRingStyle::setShapeRadius(btn_join, 27);
    connect(btn_join, &QPushButton::clicked, this, &DialogJoin::slot_clickedJoin);
    vl_panel->addWidget(btn_join);
    vl_panel->addStretch(1);
    // Works only after createForm(), which creates le_email.
    le_email->setFocus();
}

QLayout *DialogJoin::createForm()
{
    le_email = createJoinField(tr("e-mail"), 50);
    auto *lb_hint = new QLabel(tr("A verification email will be sent to the email you entered."));
    lb_hint->setContentsMargins(25, 0, 0, 0);
    lb_hint->setStyleSheet(QStringLiteral("font-size:18px;color:#CCCCCC;background-color:transparent;"));

    le_nickname = createJoinField(tr("nickname"), 50);
    le_nickname->setTextMargins(0, 0, 160, 0); // the typed text stays clear of the button
    // A checked nickname that is edited needs a new check.
    connect(le_nickname, &QLineEdit::textChanged, this, [this] { flagCheckedNickname = false; });
    auto *btn_check = new QPushButton(tr("Duplicate check"));
    btn_check->setFlat(true);
    btn_check->setCursor(Qt::PointingHandCursor);
    btn_check->setStyleSheet(QStringLiteral(
        "font-size:18px;color:#B18658;background-color:transparent;border:0px;padding-right:20px;"));
    connect(btn_check, &QPushButton::clicked, this, &DialogJoin::slot_duplicateNickName);
    auto *gl_nickname = new QGridLayout();
    gl_nickname->setContentsMargins(0, 0, 0, 0);
    gl_nickname->addWidget(le_nickname, 0, 0);
    // The button shares cell 0,0 with the field and is added after it, so it lies on top at the
    // right edge. The field's right text margin of 160 belongs to this arrangement.
    gl_nickname->addWidget(btn_check, 0, 0, Qt::AlignRight | Qt::AlignVCenter);

    le_password = createJoinField(tr("password"), 30);
    le_password->setEchoMode(QLineEdit::Password);

    auto *vl_form = new QVBoxLayout();
    vl_form->setContentsMargins(25, 45, 25, 0);
    vl_form->setSpacing(0);
    vl_form->setAlignment(Qt::AlignTop);
    vl_form->addWidget(le_email);
    vl_form->addSpacing(10);
    vl_form->addWidget(lb_hint);
    vl_form->addSpacing(46);
    vl_form->addLayout(gl_nickname);
    vl_form->addSpacing(30);
    vl_form->addWidget(le_password);
    return vl_form;
}

void DialogJoin::slot_duplicateNickName()
{
    // Taken as typed, without trimming, because the reply is later compared with the field's text
    // as it stands.
    const QString nickname = le_nickname->text();
    const QUrl url = CloudApi::memberNicknameCheck(nickname);
    if (!url.isValid()) {
        ToastMsg::show(this, QString(), QStringLiteral("please check your nickname."));
        return;
    }
    // The nickname is captured by value, since the field may hold something else when the reply
    // comes. If "blue" was asked and the field now says "blue2", an "OK" leaves
    // flagCheckedNickname false and sign-up still asks for a check.
    auto *http = NetworkHttp::create(this, [this, nickname](const HttpResult &p_result) {
        responseNicknameCheck(p_result.json, nickname);
    });
    http->request(HTTP_NICKNAME_CHECK, url.toString(QUrl::FullyEncoded), QJsonObject(), false, false);
}

void DialogJoin::slot_clickedJoin()
{
    const QString email = le_email->text();
    const QString nickname = le_nickname->text();
    // Trimmed once here, so the length test and the digest use the same text. " abcd " counts as 4
    // characters and is refused, "abcde" counts as 5 and passes.
    const QString password = le_password->text().trimmed();
    if (email.isEmpty()) {
        ToastMsg::show(this, QString(), QStringLiteral("Please check your email."));
        return;
    }
    // The URL is built just to see whether the nickname yields a valid one, the same test as in
    // slot_duplicateNickName(). Nothing is sent here.
    if (!CloudApi::memberNicknameCheck(nickname).isValid()) {
        ToastMsg::show(this, QString(), QStringLiteral("please check your nickname."));
        return;
    }
    // Set by a positive reply for exactly this text. A click while that reply is still on its way
    // ends here too.
    if (!flagCheckedNickname) {
        ToastMsg::show(this, QString(), QStringLiteral("Please check your nickname Duplication."));
        return;
    }
    // The digest is of the trimmed password: that is what must be long enough.
    if (password.size() < JOIN_PASSWORD_MIN) {
        ToastMsg::show(this, QString(), QStringLiteral("Please enter your password at least 5 digits."));
        return;
    }
    // Stays disabled until slot_responseHttp() enables it, so a double click cannot send two
    // registrations.
    btn_join->setEnabled(false);
    auto *http = NetworkHttp::create(this, [this](const HttpResult &p_result) { slot_responseHttp(p_result); });
    // The server is given the digest of the password, not the typed text.
    const QJsonObject member{{"username", nickname}, {"email", email}, {"pw", UserTable::passwordDigest(password)}};
    http->request(HTTP_JOIN, CloudApi::url(CloudApi::memberApiRoot(), CloudApi::path_member).toString(QUrl::FullyEncoded),
                  QJsonObject{{"member", member}}, true, false);
}

void DialogJoin::slot_responseHttp(const HttpResult &p_result)
{
    if (p_result.id == HTTP_JOIN) {
        // Enabled before the reply is judged, so that sign-up can be tried again after a failure
        // without reopening the dialog.
        btn_join->setEnabled(true);
        responseJoin(p_result.json);
    }
}

void DialogJoin::responseNicknameCheck(const QJsonObject &p_reply, const QString &p_nickname)
{
    // Starts from false, so a failed request or a taken nickname cannot leave an earlier approval
    // standing.
    flagCheckedNickname = false;
    if (!JsonUtil::isFlagOk(p_reply)) {
        ToastMsg::show(this, QString(), tr("Please try again.(SMCN)"));
        return;
    }
    if (JsonUtil::getString(p_reply, QStringLiteral("status")) == QLatin1String("OK")) {
        // Only for the nickname that was checked, should it have been edited meanwhile.
        flagCheckedNickname = le_nickname->text() == p_nickname;
        ToastMsg::show(this, QString(), tr("Availiable nickname."));
        return;
    }
    ToastMsg::show(this, QString(), tr("this nick anme os already using."));
}

void DialogJoin::responseJoin(const QJsonObject &p_reply)
{
    // Three outcomes are told apart: a failed request gets the general message, a status other
    // than "OK" gets the server's own "msg" if there is one, and "OK" goes on to the notice. The
    // first two leave the form open with its input.
    if (!JsonUtil::isFlagOk(p_reply)) {
        ToastMsg::show(this, QString(), tr("Please try again.(SMCN)"));
        return;
    }
    if (JsonUtil::getString(p_reply, QStringLiteral("status")) != QLatin1String("OK")) {
        if (p_reply.contains(QStringLiteral("msg")))
            ToastMsg::show(this, QString(), JsonUtil::getString(p_reply, QStringLiteral("msg")));
        return;
    }
    DialogConfirm notice(this, 1);
    notice.setTitle(tr("notice"));
    notice.setText(
        tr("Membership registration is completed by verifying the email you entered and verifying your email."));
    // exec() blocks until the notice is closed. A result other than 1 leaves the sign-up dialog
    // open.
    if (notice.exec() == 1)
        accept();
}

} // namespace Dialog
