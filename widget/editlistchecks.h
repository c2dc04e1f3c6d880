#pragma once
// The check marks of a playlist editor: the "Select All" box and the
// "Delete" button above the list, and the edit rows of one load with their
// check state, written into each row's JSON as well for the delegate.
// "Select All" is checked exactly while every row is.
#include "widget/delegate/abstracteditlistdelegate.h"

#include <QList>
#include <QObject>
#include <QStringList>

class QBoxLayout;
class QCheckBox;
class QListWidget;
class QPushButton;

class EditListChecks : public QObject {
    Q_OBJECT
public:
    // The bar goes into p_box; the rows are those of p_list.
    EditListChecks(QWidget *p_page, QBoxLayout *p_box);
    void setListWidget(QListWidget *p_list) { listWidget = p_list; }

    const QList<AbstractEditListDelegate::ItemEditData> &rows() const { return list_editData; }
    void appendRows(const QList<AbstractEditListDelegate::ItemEditData> &p_rows) { list_editData.append(p_rows); }
    // No rows, "Select All" unchecked.
    void clear();
    void setAllSelected(bool p_flag);
    // The row's mark inverted; "Select All" follows.
    void toggleRow(int p_index);
    // The positions of the checked rows, in row order, as decimal text.
    QStringList checkedPositions() const;

signals:
    void signal_deleteClicked();

private slots:
    void slot_clickedAllSelected();

private:
    void setRowChecked(int p_index, bool p_flagChecked);

    QList<AbstractEditListDelegate::ItemEditData> list_editData;
    bool flagAllSelected = false;
    QListWidget *listWidget = nullptr;
    QCheckBox *checkbox_allSelected = nullptr;
    QPushButton *btn_delete = nullptr;
};
