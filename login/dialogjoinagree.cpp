/*
 * Builds the consent step that comes before the sign-up form. The constructor lays out the whole
 * form once, and showEvent fills in the consent text from a resource. The check box only changes
 * the text and look of the button, through slot_clickedCheckBox; the button itself stays
 * clickable, and slot_clickedJoin reads the box at the moment of the click. With the box ticked,
 * this dialog closes and the sign-up form runs modally from inside that slot.
 */
#include "login/dialogjoinagree.h"

#include "login/dialogjoin.h"
#include "login/memberdialogframe.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

namespace Dialog {

namespace {

const QString JOIN_STYLE_OFF = QStringLiteral(
    "font-size:20px;color:#CCCCCC;background-color:transparent;border:3px solid #666666;border-radius:27px;"
    "margin-left:25px;margin-right:25px;");
const QString JOIN_STYLE_ON = QStringLiteral(
    "font-size:20px;color:#FFFFFF;background-color:#B18658;border:0px;border-radius:27px;"
    "margin-left:25px;margin-right:25px;");

} // namespace

DialogJoinAgree::DialogJoinAgree(QWidget *parent)
    : QDialog(parent)
{
    setUIControl();
}

void DialogJoinAgree::setUIControl()
{
    QVBoxLayout *vl_panel = MemberDialogFrame::create(this, tr("Sign Up"), QSize(700, 750));
    vl_panel->setAlignment(Qt::AlignTop);

    auto *lb_heading = new QLabel(tr("[Consent to collection of Personal Information]"));
    lb_heading->setContentsMargins(50, 37, 50, 0);
    lb_heading->setStyleSheet(QStringLiteral("font-size:18px;color:#CCCCCC;background-color:transparent;"));
    lb_text = new QLabel();
    lb_text->setWordWrap(true);
    lb_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lb_text->setContentsMargins(50, 23, 50, 15);
    lb_text->setStyleSheet(QStringLiteral("font-size:18px;color:#777777;background-color:transparent;"));

    vl_panel->addWidget(lb_heading);
    vl_panel->addWidget(lb_text);
    vl_panel->addWidget(UiUtil::createLine(QStringLiteral("#444444"), 1));
    vl_panel->addLayout(createLowerBlock());
    vl_panel->addStretch(1);
}

QLayout *DialogJoinAgree::createLowerBlock()
{
    checkBox_agree = new QCheckBox(tr("Consent to collection of Personal Information"));
    checkBox_agree->setCursor(Qt::PointingHandCursor);
    checkBox_agree->setStyleSheet(QStringLiteral(
        "QCheckBox { font-size:20px;color:#B18658;background-color:transparent;spacing:12px; }"
        " QCheckBox::indicator { width:20px;height:20px;border:2px solid #B18658;border-radius:3px; }"
        " QCheckBox::indicator:checked { background-color:#B18658; }"));
    connect(checkBox_agree, &QCheckBox::stateChanged, this, &DialogJoinAgree::slot_clickedCheckBox);

    btn_join = new QPushButton();
    btn_join->setObjectName(QStringLiteral("btn_join"));
    btn_join->setFixedHeight(55);
    btn_join->setCursor(Qt::PointingHandCursor);
    connect(btn_join, &QPushButton::clicked, this, &DialogJoinAgree::slot_clickedJoin);
    // stateChanged comes only on a change, so the unticked look has to be set by hand once. The
    // slot writes to btn_join, so this call must stay below the creation of the button.
    slot_clickedCheckBox(Qt::Unchecked);

    auto *vl_lower = new QVBoxLayout();
    vl_lower->setContentsMargins(25, 20, 25, 0);
    vl_lower->setSpacing(0);
    vl_lower->setAlignment(Qt::AlignTop);
    vl_lower->addSpacing(15);
    vl_lower->addWidget(checkBox_agree, 0, Qt::AlignHCenter);
    vl_lower->addSpacing(30);
    vl_lower->addWidget(btn_join);
    return vl_lower;
}

void DialogJoinAgree::showEvent(QShowEvent *event)
{
    // If the resource cannot be opened, the label keeps the text it had, which is empty at the
    // first show; the dialog still opens and can be used.
    QFile file(QStringLiteral(":/join_agree.txt"));
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QTextStream stream(&file);
        // Without this the stream would decode with the system's locale codec, and non-ASCII text
        // would come out garbled on a system whose locale is not UTF-8.
        stream.setCodec("UTF-8");
        lb_text->setText(stream.readAll());
    }
    QDialog::showEvent(event);
}

void DialogJoinAgree::slot_clickedCheckBox(int state)
{
    const bool flagOn = state == Qt::Checked;
    btn_join->setText(flagOn ? tr("next") : tr("Agree and Sign Up"));
    btn_join->setStyleSheet(flagOn ? JOIN_STYLE_ON : JOIN_STYLE_OFF);
    // 27 repeats the border-radius of both styles, just under half of the button's fixed height of
    // 55. A change of one of these numbers needs the others changed too.
    FocusRingStyle::setShapeRadius(btn_join, 27);
}

void DialogJoinAgree::slot_clickedJoin()
{
    // The button is not disabled while the box is empty, so this test is what holds back a click
    // without consent; the dialog then stays open.
    if (!checkBox_agree->isChecked()) {
        ToastMsg::show(this, QString(), QStringLiteral("Please consent to collection of Person Information."));
        return;
    }
    // close() ends this dialog's exec() as rejected, but that exec() can return only after this
    // slot has. The opener therefore gets control back once the sign-up form is closed too, and
    // its result does not tell whether consent was given.
    close();
    DialogJoin dialog;
    dialog.exec();
}

} // namespace Dialog
