/*
 * Adds a bar with a select-all box and a delete button to a page's layout and keeps it in step
 * with the check marks of the rows. The marks live in list_editData; setRowChecked() changes one
 * there and copies the row's data into the list item of the same index, so both lists must keep
 * the same order.
 */
#include "widget/editlistchecks.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

namespace {
const int EDITCHECKS_BAR_HEIGHT = 50;
} // namespace

// Parented to the page and so deleted with it.
EditListChecks::EditListChecks(QWidget *p_page, QBoxLayout *p_box)
    : QObject(p_page)
{
    checkbox_allSelected = new QCheckBox(tr("Select All"));
    checkbox_allSelected->setObjectName("checkbox_allSelected");
    checkbox_allSelected->setStyleSheet(
        "#checkbox_allSelected { background-color:transparent;font-size:16px;color:#b18658;spacing:0px;font:bold;}"
        "QCheckBox::indicator:unchecked { image: url(:images/playlist/list_check_off.png);}"
        "QCheckBox::indicator:checked { image: url(:images/playlist/list_check_on.png);}");
    checkbox_allSelected->setCursor(Qt::PointingHandCursor);
    checkbox_allSelected->setFixedHeight(EDITCHECKS_BAR_HEIGHT);
    // Bound to clicked, which setChecked() does not emit: when setAllSelected() updates the box
    // from code, the rows are not changed in turn.
    connect(checkbox_allSelected, &QCheckBox::clicked, this, &EditListChecks::slot_clickedAllSelected);

    btn_delete = new QPushButton(tr("Delete"));
    btn_delete->setCursor(Qt::PointingHandCursor);
    btn_delete->setFixedSize(45, EDITCHECKS_BAR_HEIGHT);
    btn_delete->setStyleSheet("color:#b18658;font-size:16px;font:bold;background-color:transparent;");
    connect(btn_delete, &QPushButton::clicked, this, &EditListChecks::signal_deleteClicked);

    auto *widget_topBtn = new QWidget();
    widget_topBtn->setObjectName("widget_topBtn");
    widget_topBtn->setStyleSheet("#widget_topBtn {border-bottom:1px solid #cccccc; border-top:1px solid #cccccc;}");
    auto *hl_topBtn = new QHBoxLayout(widget_topBtn);
    hl_topBtn->setSpacing(0);
    hl_topBtn->setContentsMargins(0, 0, 0, 0);
    hl_topBtn->addWidget(checkbox_allSelected);
    hl_topBtn->addStretch();
    hl_topBtn->addWidget(btn_delete);
    hl_topBtn->addSpacing(10);
    p_box->addWidget(widget_topBtn);
}

void EditListChecks::clear()
{
    list_editData.clear();
    setAllSelected(false);
}

void EditListChecks::setAllSelected(bool p_flag)
{
    flagAllSelected = p_flag;
    checkbox_allSelected->setChecked(p_flag);
}

// p_index must lie within list_editData, which is not checked here. Without a list widget, or
// without an item at that index, only the stored mark changes.
void EditListChecks::setRowChecked(int p_index, bool p_flagChecked)
{
    list_editData[p_index].flagChecked = p_flagChecked;
    if (QListWidgetItem *item = listWidget ? listWidget->item(p_index) : nullptr)
        item->setData(Qt::UserRole, AbstractEditListDelegate::getObjectJson_itemEditData(list_editData.at(p_index)));
}

// Flipping the flag matches the box because setAllSelected() sets both together.
void EditListChecks::slot_clickedAllSelected()
{
    // The box keeps the state the click gave it.
    flagAllSelected = !flagAllSelected;
    for (int i = 0; i < list_editData.size(); ++i)
        setRowChecked(i, flagAllSelected);
}

void EditListChecks::toggleRow(int p_index)
{
    // An index outside the data, such as -1 for no row, is ignored.
    if (p_index < 0 || p_index >= list_editData.size())
        return;
    setRowChecked(p_index, !list_editData.at(p_index).flagChecked);
    // The box is on only while every row is checked: with two of three rows checked, toggling the
    // third turns it on, and unchecking one turns it off.
    bool allChecked = !list_editData.isEmpty();
    for (const AbstractEditListDelegate::ItemEditData &row : qAsConst(list_editData))
        allChecked = allChecked && row.flagChecked;
    setAllSelected(allChecked);
}

QStringList EditListChecks::checkedPositions() const
{
    // Zero-based and ascending: with the first and third rows checked the result is "0", "2"; with
    // none checked it is empty.
    QStringList positions;
    for (int i = 0; i < list_editData.size(); ++i) {
        if (list_editData.at(i).flagChecked)
            positions << QString::number(i);
    }
    return positions;
}
