/*
 * Shows the logged-in member's nickname with a logout button, and below it the pass in use.
 * Activation lowers flagUiBuilt for a logged-in account, passes the login gate and then writes the
 * account's data into the two labels, which setUIControl creates with the rest of the body. The
 * texts are read at activation, so a change of account appears the next time the page is
 * activated.
 */
#include "bugs/bugssettings.h"

#include "core/global.h"
#include "widget/focusringstyle.h"
#include "widget/outsidetext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace bugs {

namespace {

const char *STYLE_ROW_LABEL = "font-size:18px; color:#ffffff;";

QHBoxLayout *settingRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(34, 0, 50, 0);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignTop);
    return row;
}

QWidget *settingLine()
{
    auto *line = new QWidget;
    line->setStyleSheet("background-color:#4d4d4d;");
    line->setFixedHeight(1);
    return line;
}

} // namespace

BugsSettings::BugsSettings(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

void BugsSettings::setActivePage_bugs()
{
    // Rebuilt every time: the account may have changed since.
    if (global.user_forBugs.isLogined())
        flagUiBuilt = false;
    // The labels are filled only past this gate: they are null until setUIControl has run.
    if (!passLoginGate())
        return;
    const DataUser_forBugs &user = global.user_forBugs;
    OutsideText::setLabel(label_account, user.nickname);
    // An account without a product name shows the no-pass text instead of an empty label.
    OutsideText::setLabel(label_pass, user.productName.isEmpty() ? tr("There is no pass in use.") : user.productName);
}

void BugsSettings::setUIControl()
{
    label_account = new QLabel;
    label_account->setContentsMargins(0, 25, 10, 25);
    label_account->setStyleSheet(STYLE_ROW_LABEL);
    auto *btn_logout = new QPushButton(tr("Log out"));
    btn_logout->setFixedHeight(34);
    // The radius of 17 is half the fixed height of 34, which makes the ends half circles; the
    // focus ring is given the same 17 and must follow a change of height.
    btn_logout->setStyleSheet(".QPushButton { background-color:transparent; color:#e6e6e6; font-size:15px; "
                              "border:2px solid #666666; border-radius:17px; padding-left:23px; "
                              "padding-right:23px; }");
    FocusRingStyle::setShapeRadius(btn_logout, 17);
    btn_logout->setCursor(Qt::PointingHandCursor);
    connect(btn_logout, &QPushButton::clicked, this, &BugsSettings::slot_clickBtnLogout);
    QHBoxLayout *hl_account = settingRow();
    hl_account->addWidget(label_account, 0);
    hl_account->addWidget(btn_logout, 1, Qt::AlignRight);

    auto *label_passTitle = new QLabel(tr("Pass in use"));
    label_passTitle->setContentsMargins(0, 25, 10, 25);
    label_passTitle->setStyleSheet(STYLE_ROW_LABEL);
    label_pass = new QLabel("Pass information section");
    label_pass->setContentsMargins(0, 25, 0, 25);
    label_pass->setStyleSheet("font-size:18px; color:#b18658;");
    QHBoxLayout *hl_pass = settingRow();
    hl_pass->addWidget(label_passTitle);
    hl_pass->addWidget(label_pass, 1, Qt::AlignRight);

    auto *vl_total = new QVBoxLayout;
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addLayout(hl_account);
    vl_total->addWidget(settingLine(), 0, Qt::AlignTop);
    vl_total->addLayout(hl_pass);
    vl_total->addWidget(settingLine(), 0, Qt::AlignTop);
    // The empty widget takes the spare height through its stretch of 1, which keeps both rows at
    // the top.
    vl_total->addWidget(new QWidget, 1);
    auto *widget_total = new QWidget;
    widget_total->setContentsMargins(0, 0, 0, 0);
    widget_total->setMaximumWidth(1200);
    widget_total->setLayout(vl_total);
    box_contents->addWidget(widget_total, 0, Qt::AlignTop);
}

} // namespace bugs
