/*
 * Builds a page of fixed-height rows, with a long text below them that the last row opens and
 * closes. The rows share one inner layout from a helper, and differ in what stands at the right: a
 * value, or an arrow icon. A click on the last row reads the text label's own hidden state, flips
 * it, and sets the arrow to match, so the label is the source and the arrow follows it.
 */
#include "setting/settingappinfo.h"

#include "core/appsettings.h"
#include "core/global.h"
#include "setting/settingui.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The row's inner layout: p_label at the left, p_value at the right, and
// under them the two 1-pixel lines.
QVBoxLayout *infoRowLayout(QWidget *p_label, QWidget *p_value, int p_rightMargin)
{
    // At the rows' fixed height of 70, the top and bottom margins take 30 and the two lines below
    // take 2, which leaves at most 38 for the label and the value.
    auto *hl_row = new QHBoxLayout();
    hl_row->setContentsMargins(33, 15, p_rightMargin, 15);
    hl_row->setSpacing(0);
    hl_row->addWidget(p_label);
    hl_row->addStretch(1);
    hl_row->addWidget(p_value, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto *widget_bar = new QWidget();
    // The selector by object name keeps the background on this one widget. The names repeat in
    // every row, which does no harm, as each style sheet is set on its own widget.
    widget_bar->setObjectName(QStringLiteral("widget_bar"));
    widget_bar->setFixedHeight(1);
    widget_bar->setStyleSheet(QStringLiteral("#widget_bar { background-color:#060606 } "));
    auto *widget_bar2 = new QWidget();
    widget_bar2->setObjectName(QStringLiteral("widget_bar2"));
    widget_bar2->setFixedHeight(1);
    widget_bar2->setStyleSheet(QStringLiteral("#widget_bar2 { background-color:#303030 } "));

    auto *vl_row = new QVBoxLayout();
    vl_row->setContentsMargins(0, 0, 0, 0);
    vl_row->setSpacing(0);
    vl_row->addLayout(hl_row, 1);
    vl_row->addWidget(widget_bar);
    vl_row->addWidget(widget_bar2);
    return vl_row;
}

} // namespace

SettingAppInfo::SettingAppInfo(QWidget *parent)
    : QWidget(parent)
{
    // Both icons must be loaded before createLicenseButton runs, because it calls setArrow, which
    // reads them.
    pixmap_open = UiUtil::loadPixmap(QStringLiteral(":/images/icon_open_w.png"));
    pixmap_hide = UiUtil::loadPixmap(QStringLiteral(":/images/icon_hide_w.png"));

    lb_license = new QLabel();
    lb_license->setWordWrap(true);
    lb_license->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lb_license->setContentsMargins(33, 26, 33, 40);
    lb_license->setStyleSheet(QStringLiteral("font-size:14px;color:#919191;background-color:#000000;"));
    // Hidden from the start, which agrees with the setArrow(false) in createLicenseButton: the
    // first click then shows the text and the hide icon.
    lb_license->hide();

    QVBoxLayout *vl_column = SettingUi::createTitledPage(this, tr("Lirk Zereriz app Info"));
    // The date is written as year, month and day in two digits each: 5 January 2031 gives
    // "(310105)". It stays as it was when the page was built, even past midnight.
    vl_column->addWidget(createInfoRow(
        tr("Lirk Zereriz app version"),
        AppSettings::applicationVersion + QStringLiteral(" (%1)").arg(QDate::currentDate().toString("yyMMdd"))));
    vl_column->addWidget(createInfoRow(global.device.getDeviceName(), global.device.getDeviceVersion()));
    vl_column->addWidget(createLicenseButton(tr("Open Source License")));
    vl_column->addWidget(lb_license);
    vl_column->addSpacing(50);
    // The long licence text, even hidden, must not stretch the rows above.
    vl_column->addStretch(1);

    // The text is read once here, so a click on the row only has to switch the label's visibility.
    lb_license->setText(UiUtil::readTextFile(QStringLiteral(":/opensource_license.txt")));
}

QWidget *SettingAppInfo::createInfoRow(const QString &label, const QString &value)
{
    QLabel *lb_label = SettingUi::createRowLabel(label);
    QLabel *lb_value = OutsideText::createLabel(value);
    lb_value->setStyleSheet(QStringLiteral("color:#B18658;font-size:18px;font:bold;"));

    auto *widget_titleSub = new QWidget();
    widget_titleSub->setObjectName(QStringLiteral("widget_titleSub"));
    widget_titleSub->setContentsMargins(0, 0, 0, 0);
    widget_titleSub->setStyleSheet(QStringLiteral(
        "#widget_titleSub { border-bottom:1px solid #303030;border-left:1px solid #303030; }"));
    widget_titleSub->setFixedHeight(70);
    widget_titleSub->setLayout(infoRowLayout(lb_label, lb_value, 74));
    return widget_titleSub;
}

QPushButton *SettingAppInfo::createLicenseButton(const QString &label)
{
    lb_arrow = new QLabel();
    // setArrow writes to lb_arrow, so the label has to exist by now.
    setArrow(false);
    btn_license = new QPushButton();
    // The same object name as the information rows carry, but with its own style: a style sheet
    // reaches only its widget and the children, so the missing bottom border here does not touch
    // the other rows.
    btn_license->setObjectName(QStringLiteral("widget_titleSub"));
    btn_license->setContentsMargins(0, 0, 0, 0);
    btn_license->setStyleSheet(QStringLiteral("#widget_titleSub { border:0px;border-left:1px solid #303030; }"));
    btn_license->setFixedHeight(70);
    btn_license->setCursor(Qt::PointingHandCursor);
    btn_license->setLayout(infoRowLayout(SettingUi::createRowLabel(label), lb_arrow, 47));
    connect(btn_license, &QPushButton::clicked, this, &SettingAppInfo::slot_showHideLicese);
    return btn_license;
}

void SettingAppInfo::setArrow(bool p_flagHide)
{
    // Kept next to the pixmap so that showsHideArrow can tell the state without comparing images.
    flagHideArrow = p_flagHide;
    const QPixmap &pixmap = p_flagHide ? pixmap_hide : pixmap_open;
    lb_arrow->setPixmap(pixmap);
    lb_arrow->resize(pixmap.size());
}

void SettingAppInfo::slot_showHideLicese()
{
    // isHidden looks at the label's own flag. isVisible would also be false while the page itself
    // is off screen, and the toggle would then go the wrong way.
    const bool flagShow = lb_license->isHidden();
    lb_license->setVisible(flagShow);
    setArrow(flagShow);
}
