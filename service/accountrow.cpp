/*
 * Shows the account a service is logged in with, beside a logout button and above a thin line. The
 * row holds no login state: setAccount fills the text, and a click is passed on as logoutClicked
 * for the owner to act on.
 */
#include "service/accountrow.h"
#include "widget/focusringstyle.h"
#include "widget/outsidetext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tidal {

namespace {
const int ACCOUNT_ROW_MAX_WIDTH = 1200;
} // namespace

AccountRow::AccountRow(QWidget *parent)
    : QWidget(parent)
{
    label_account = new QLabel();
    label_account->setContentsMargins(34, 25, 10, 25);
    label_account->setStyleSheet("font-size:18px; color:#ffffff;");

    auto *btn_logout = new QPushButton(tr("Log out"));
    btn_logout->setFixedHeight(34);
    btn_logout->setCursor(Qt::PointingHandCursor);
    btn_logout->setStyleSheet(".QPushButton { background-color:transparent; color:#e6e6e6; font-size:15px; "
                              "border:2px solid #666666; border-radius:17px; padding-left:23px; padding-right:23px; }");
    // The radius is half the button's height of 34, which gives round ends; the focus ring gets
    // the same value to follow that shape.
    FocusRingStyle::setShapeRadius(btn_logout, 17);
    connect(btn_logout, &QPushButton::clicked, this, &AccountRow::logoutClicked);

    auto *hl_account = new QHBoxLayout();
    hl_account->setContentsMargins(0, 0, 30, 0);
    hl_account->setSpacing(0);
    hl_account->setAlignment(Qt::AlignTop);
    hl_account->addWidget(label_account);
    // The stretch gives the button's cell the width left by the label, and the alignment puts the
    // button at its right end.
    hl_account->addWidget(btn_logout, 1, Qt::AlignRight | Qt::AlignVCenter);

    auto *line = new QWidget();
    line->setFixedHeight(1);
    line->setStyleSheet("background-color:#4d4d4d;");

    setMaximumWidth(ACCOUNT_ROW_MAX_WIDTH);
    auto *vl = new QVBoxLayout(this);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setSpacing(0);
    vl->addLayout(hl_account);
    vl->addWidget(line);
    // An empty widget takes the spare height and keeps the row and its line at the top.
    vl->addWidget(new QWidget(), 1);
}

void AccountRow::setAccount(const QString &p_email)
{
    OutsideText::setLabel(label_account, p_email + tr("  (Account ID)"));
}

} // namespace tidal
