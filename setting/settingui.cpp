#include "setting/settingui.h"

#include "widget/comboboxstyle.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QVBoxLayout>

namespace SettingUi {

QVBoxLayout *createPageFrame(QWidget *p_page)
{
    auto *widget_scrollArea = new QWidget();
    widget_scrollArea->setObjectName(QStringLiteral("widget_scrollArea"));
    widget_scrollArea->setStyleSheet(QStringLiteral("#widget_scrollArea { border-left:1px solid #303030; }"));
    auto *vl_column = new QVBoxLayout(widget_scrollArea);
    vl_column->setContentsMargins(0, 0, 0, 0);
    vl_column->setSpacing(0);
    vl_column->setAlignment(Qt::AlignTop);

    QScrollArea *scrollArea = UiUtil::fillWithScrollArea(p_page, widget_scrollArea);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return vl_column;
}

QString memberGradient()
{
    return QStringLiteral("background-color:qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #222222, stop:1 #464646);");
}

QVBoxLayout *createTitledPage(QWidget *p_page, const QString &p_title)
{
    QVBoxLayout *vl_column = createPageFrame(p_page);
    vl_column->addWidget(UiUtil::createTitleWidget(p_title));
    return vl_column;
}

QLabel *createRowLabel(const QString &p_text)
{
    // A row may be named by the device (its name over its version).
    QLabel *label = OutsideText::createLabel(p_text);
    label->setStyleSheet(QStringLiteral("color:#E5E5E4;font-size:18px;"));
    return label;
}

QWidget *createOptionRow(QLabel *p_label, QWidget *p_control)
{
    auto *widget_total = new QWidget();
    widget_total->setObjectName(QStringLiteral("widget_total"));
    widget_total->setStyleSheet(
        QStringLiteral("#widget_total { border-bottom:1px solid #303030;border-left:1px solid #303030; } "));
    auto *hl_row = new QHBoxLayout(widget_total);
    hl_row->setContentsMargins(33, 15, 47, 15);
    hl_row->setSpacing(0);
    hl_row->addWidget(p_label);
    hl_row->addStretch(1);
    hl_row->addWidget(p_control, 0, Qt::AlignRight | Qt::AlignVCenter);
    return widget_total;
}

QComboBox *createComboBox(const QString &p_objectName)
{
    auto *comboBox = new QComboBox();
    comboBox->setObjectName(p_objectName);
    comboBox->setContentsMargins(0, 0, 0, 0);
    comboBox->setFixedWidth(340);
    comboBox->setCursor(Qt::PointingHandCursor);
    // A list view of its own, so that the style sheet reaches the entries.
    comboBox->setView(new QListView(comboBox));
    ComboBoxStyle::setDark(comboBox, QStringLiteral(
        "QComboBox { font-size:18px;color:#FFFFFF; background-color:#333333; padding:5px; }"));
    return comboBox;
}

} // namespace SettingUi
