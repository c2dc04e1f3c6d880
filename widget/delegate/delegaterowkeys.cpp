/*
 * Keeps one transparent button per top-level model row, with a child button for each part that can
 * be pressed, and lays them over the rows the view draws. rowKeys runs parallel to the model's
 * rows, so a button's position in it is its row number; the model's signals keep the two in step.
 * placeAll() sets the row buttons' geometry, the Resize this causes reaches eventFilter(), and
 * placeParts() then places the children. A click goes through press() to the delegate's
 * pressPart().
 */
#include "widget/delegate/delegaterowkeys.h"

#include "widget/delegate/abstractrowdelegate.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The part a key presses; 0 is the row's own.
const char *const kRowKeyCode = "rowKeyCode";
// Styled, so that the style rings it; nothing else of it is drawn.
const QString kRowKeySheet = QStringLiteral("QPushButton { background-color:transparent; border:none; }");

// The parts a press reports, in the delegate's order.
QVector<DelegateUtil::ButtonArea> pressedParts(const AbstractRowDelegate *p_delegate, const QRect &p_row,
                                               const QModelIndex &p_index)
{
    QVector<DelegateUtil::ButtonArea> parts;
    if (!p_delegate)
        return parts;
    // Left out are areas without a code, buttons not offered on this row, and the row's own area,
    // which the row button already stands for.
    for (const DelegateUtil::ButtonArea &area : p_delegate->partsOf(p_row, p_index))
        if (area.code != 0 && area.flagEmits && area.code != p_delegate->rowPartCode())
            parts << area;
    return parts;
}

} // namespace

void DelegateRowKeys::install(QAbstractItemView *p_view)
{
    if (p_view->findChild<DelegateRowKeys *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    new DelegateRowKeys(p_view);
}

DelegateRowKeys::DelegateRowKeys(QAbstractItemView *p_view)
    : QObject(p_view)
    , view(p_view)
{
    view->setFocusPolicy(Qt::NoFocus);
    // The view must already have its model, as the connections are made on this object.
    QAbstractItemModel *model = view->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &p_parent, int p_first, int p_last) {
        if (!p_parent.isValid())
            addRows(p_first, p_last);
    });
    // The buttons go while their numbers still match the rows; those left are placed at
    // rowsRemoved, once the model has its new numbering.
    connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex &p_parent, int p_first, int p_last) {
                if (!p_parent.isValid())
                    removeRows(p_first, p_last);
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this, &DelegateRowKeys::placeAll);
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { removeRows(0, rowKeys.size() - 1); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { addRows(0, view->model()->rowCount() - 1); });
    connect(model, &QAbstractItemModel::layoutChanged, this, &DelegateRowKeys::placeAll);
    for (QScrollBar *bar : {view->verticalScrollBar(), view->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, &DelegateRowKeys::placeAll);
    view->viewport()->installEventFilter(this);
    addRows(0, model->rowCount() - 1);
}

QPushButton *DelegateRowKeys::createKey(QWidget *p_parent, int p_code)
{
    auto *key = new QPushButton(p_parent);
    key->setStyleSheet(kRowKeySheet);
    key->setAttribute(Qt::WA_TransparentForMouseEvents);
    key->setProperty(kRowKeyCode, p_code);
    key->installEventFilter(this);
    connect(key, &QPushButton::clicked, this, [this, key] { press(key); });
    return key;
}

void DelegateRowKeys::addRows(int p_first, int p_last)
{
    const auto *delegate = qobject_cast<AbstractRowDelegate *>(view->itemDelegate());
    for (int row = p_first; row <= p_last; ++row) {
        const QModelIndex index = view->model()->index(row, 0);
        // The row and its parts are made together: Tab goes from the row
        // to its parts, then on to the next row.
        QPushButton *rowKey = createKey(nullptr, 0);
        // Parts are measured in a row moved to 0,0, since their buttons are children of the row
        // button; placeParts() uses the same coordinates.
        const QRect rect = view->visualRect(index);
        for (const DelegateUtil::ButtonArea &part : pressedParts(delegate, QRect(QPoint(), rect.size()), index))
            createKey(rowKey, part.code);
        // Listed before it is shown, because a Resize delivered by show() makes placeParts() look
        // the row up through indexOf(). The show() is needed as setParent() hides a widget.
        rowKeys.insert(row, rowKey);
        rowKey->setParent(view->viewport());
        rowKey->show();
    }
    placeAll();
}

void DelegateRowKeys::removeRows(int p_first, int p_last)
{
    // Goes from the last row back, so that taking one does not shift those still to go: for 2 to 4
    // it takes 4, 3, 2. Deleting a row button deletes its parts too. An empty range, such as 0 to
    // -1, does nothing.
    for (int row = qMin(p_last, rowKeys.size() - 1); row >= p_first; --row)
        delete rowKeys.takeAt(row);
}

QWidget *DelegateRowKeys::rowOf(QWidget *p_key) const
{
    return p_key->parentWidget() == view->viewport() ? p_key : p_key->parentWidget();
}

QModelIndex DelegateRowKeys::indexOf(QWidget *p_key) const
{
    const int row = rowKeys.indexOf(qobject_cast<QPushButton *>(rowOf(p_key)));
    return row < 0 ? QModelIndex() : view->model()->index(row, 0);
}

void DelegateRowKeys::placeAll()
{
    // Parts need no step here: they move with their row button, and a change of its size places
    // them through eventFilter().
    for (int row = 0; row < rowKeys.size(); ++row)
        if (QPushButton *rowKey = rowKeys.at(row))
            rowKey->setGeometry(view->visualRect(view->model()->index(row, 0)));
}

void DelegateRowKeys::placeParts(QWidget *p_row)
{
    const auto *delegate = qobject_cast<AbstractRowDelegate *>(view->itemDelegate());
    const QVector<DelegateUtil::ButtonArea> parts = pressedParts(delegate, p_row->rect(), indexOf(p_row));
    for (QPushButton *key : p_row->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        const int code = key->property(kRowKeyCode).toInt();
        // Buttons are matched by code, not by position, and one whose part is no longer reported
        // is hidden, which also takes it out of the Tab order.
        const auto found = std::find_if(parts.begin(), parts.end(),
                                        [code](const DelegateUtil::ButtonArea &p_part) { return p_part.code == code; });
        key->setVisible(found != parts.end());
        if (found != parts.end())
            key->setGeometry(found->rect);
    }
}

void DelegateRowKeys::press(QWidget *p_key)
{
    auto *delegate = qobject_cast<AbstractRowDelegate *>(view->itemDelegate());
    const QModelIndex index = indexOf(p_key);
    if (!delegate || !index.isValid())
        return;
    // Code 0 marks the row button and is swapped for the code the current delegate uses for its
    // row.
    const int code = p_key->property(kRowKeyCode).toInt();
    delegate->pressPart(index, code == 0 ? delegate->rowPartCode() : code);
}

bool DelegateRowKeys::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched == view->viewport()) {
        if (p_event->type() == QEvent::Resize || p_event->type() == QEvent::Show
            || p_event->type() == QEvent::LayoutRequest)
            placeAll();
        return false;
    }
    auto *key = qobject_cast<QWidget *>(p_watched);
    // A part's own resize, set off by placeParts(), is passed over. Focus on a part scrolls to its
    // row, as indexOf() goes through the parent.
    if (key && p_event->type() == QEvent::Resize && rowOf(key) == key)
        placeParts(key);
    else if (key && p_event->type() == QEvent::FocusIn)
        view->scrollTo(indexOf(key));
    return false;
}
