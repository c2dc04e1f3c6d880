#include "login/dialogjoinagree.h"

#include "login/memberdialogframe.h"
#include "widget/uiutil.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Dialog {

DialogJoinAgree::DialogJoinAgree(QWidget *parent)
    : QDialog(parent)
{
    setUIControl();
}

void DialogJoinAgree::setUIControl()
{
    lb_text = new QLabel(UiUtil::readTextFile(QStringLiteral(":/join_agree.txt")));
    lb_text->setWordWrap(true);
    lb_text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lb_text->setStyleSheet(QStringLiteral("font-size:15px;color:#CCCCCC;"));
    auto *area = new QScrollArea();
    area->setWidgetResizable(true);
    area->setWidget(lb_text);
    area->setStyleSheet(QStringLiteral("border:1px solid #4D4D4D;"));

    checkBox_agree = new QCheckBox(tr("I agree to the collection and use of personal information."));
    checkBox_agree->setCursor(Qt::PointingHandCursor);
    checkBox_agree->setStyleSheet(QStringLiteral("font-size:16px;color:#FFFFFF;"));
    connect(checkBox_agree, &QCheckBox::stateChanged, this, &DialogJoinAgree::slot_clickedCheckBox);

    btn_join = new QPushButton(tr("Sign Up"));
    btn_join->setObjectName(QStringLiteral("btn_join"));
    btn_join->setFixedHeight(55);
    btn_join->setCursor(Qt::PointingHandCursor);
    btn_join->setEnabled(false);
    btn_join->setStyleSheet(QStringLiteral(
        "#btn_join { background-color:#B18658;color:#FFFFFF;font-size:20px;border-radius:27px; }"
        " #btn_join:disabled { background-color:#555555;color:#999999; }"));
    connect(btn_join, &QPushButton::clicked, this, &DialogJoinAgree::slot_clickedJoin);

    auto *vl_body = new QVBoxLayout();
    vl_body->setContentsMargins(25, 25, 25, 25);
    vl_body->setSpacing(20);
    vl_body->addWidget(area, 1);
    vl_body->addWidget(checkBox_agree);
    vl_body->addWidget(btn_join);

    QVBoxLayout *vl_panel = MemberDialogFrame::create(this, tr("Sign Up"));
    vl_panel->addLayout(vl_body, 1);
}

void DialogJoinAgree::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    checkBox_agree->setFocus();
}

void DialogJoinAgree::slot_clickedCheckBox(int state)
{
    btn_join->setEnabled(state == Qt::Checked);
}

void DialogJoinAgree::slot_clickedJoin()
{
    // The sign-up form follows the consent.
    accept();
}

} // namespace Dialog
