#include "widget/customlistwidget.h"

#include "widget/uiutil.h"

#include <QApplication>

CustomListWidget::CustomListWidget(QWidget *parent) : QListWidget(parent)
{
    UiUtil::styleScrollBars(this);
}

// A list deleted under the mouse gets no leave event; the hand must not stay
// over the whole application.
CustomListWidget::~CustomListWidget()
{
    restoreCursor();
}

void CustomListWidget::enterEvent(QEvent *event)
{
    QListWidget::enterEvent(event);
    if (!m_flagCursorSet) {
        QApplication::setOverrideCursor(Qt::PointingHandCursor);
        m_flagCursorSet = true;
    }
}

void CustomListWidget::leaveEvent(QEvent *event)
{
    QListWidget::leaveEvent(event);
    restoreCursor();
}

void CustomListWidget::restoreCursor()
{
    if (m_flagCursorSet) {
        QApplication::restoreOverrideCursor();
        m_flagCursorSet = false;
    }
}
