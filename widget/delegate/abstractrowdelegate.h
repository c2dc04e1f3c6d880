#ifndef ABSTRACTROWDELEGATE_H
#define ABSTRACTROWDELEGATE_H

#include <QAbstractItemDelegate>
#include <QVector>

#include "widget/delegate/delegateutil.h"

/**
 * Common part of the list-row delegates: rows of one height and the
 * press/release hit test that reports a completed click as signal_clickedBtn.
 */
class AbstractRowDelegate : public QAbstractItemDelegate
{
    Q_OBJECT
public:
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    /** The parts of one row a click reports (the row's own code is rowPartCode()). */
    QVector<DelegateUtil::ButtonArea> partsOf(const QRect &p_row, const QModelIndex &p_index) const
    {
        return rowButtonAreas(p_row, p_index);
    }
    int rowPartCode() const { return rowCode; }
    /** Reports part p_code of the row as a completed click on it does. */
    void pressPart(const QModelIndex &p_index, int p_code);

signals:
    void signal_clickedBtn(int p_index, int p_btnType);

protected:
    AbstractRowDelegate(int p_rowCode, QObject *parent, int p_rowHeight = DelegateUtil::ROW_HEIGHT);

    /** The row's buttons, tested in order; the painted icons use these same rectangles. */
    virtual QVector<DelegateUtil::ButtonArea> buttonAreas(const QRect &p_row) const;
    /** The buttons of one row, for delegates whose buttons depend on the row's data. */
    virtual QVector<DelegateUtil::ButtonArea> rowButtonAreas(const QRect &p_row, const QModelIndex &p_index) const;
    /** The code signal_clickedBtn carries for a completed click on a part. */
    virtual int reportedCode(int p_code, const QModelIndex &p_index) const;

    /** The item role that keeps the pressed part (Qt::UserRole + 1 unless set). */
    void setPressedRole(int p_role);
    /** The row map key whose number signal_clickedBtn carries ("index" unless set). */
    void setIndexKey(const QString &p_key);

private:
    int rowCode;
    int rowHeight;
    int pressedRole = DelegateUtil::ROLE_PRESSED_PART;
    QString indexKey = "index";
};

#endif // ABSTRACTROWDELEGATE_H
