/*
 * Keeps a list of child pages and shows one of them over the whole widget. setCurrentIndex hides
 * the pages and shows the chosen one; its currentChanged signal leads back to slot_currentChanged,
 * which fits the page to the widget, as resizeEvent does later. The size hints are those of the
 * current page.
 */
#include "widget/stackedwidget_ar.h"

StackedWidget_AR::StackedWidget_AR(QWidget *parent) : QWidget(parent)
{
    connect(this, &StackedWidget_AR::currentChanged, this, &StackedWidget_AR::slot_currentChanged);
}

int StackedWidget_AR::addWidget(QWidget *p_page)
{
    p_page->setParent(this);
    // A new page stays hidden until it is made current, even when it is the first.
    p_page->setVisible(false);
    m_pages.append(p_page);
    return m_pages.size() - 1;
}

void StackedWidget_AR::removeWidget(QWidget *p_page)
{
    const int index = m_pages.indexOf(p_page);
    if (index < 0)
        return;
    // With page 2 current, removing page 0 makes the current index 1; removing page 2 itself
    // leaves -1.
    m_pages.removeAt(index);
    p_page->hide();
    // The page shown before stays the current one.
    if (index < m_currentIndex)
        --m_currentIndex;
    else if (index == m_currentIndex)
        m_currentIndex = -1;
    emit widgetRemoved(index);
}

QSize StackedWidget_AR::sizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->sizeHint() : QWidget::sizeHint();
}

QSize StackedWidget_AR::minimumSizeHint() const
{
    const QWidget *page = currentWidget();
    return page ? page->minimumSizeHint() : QWidget::minimumSizeHint();
}

void StackedWidget_AR::setCurrentIndex(int index)
{
    if (index >= 0 && index < m_pages.size()) {
        for (QWidget *page : qAsConst(m_pages))
            page->hide();
        m_pages.at(index)->show();
        updateGeometry();
    }
    if (index != m_currentIndex) {
        m_currentIndex = index;
        emit currentChanged(index);
    }
}

void StackedWidget_AR::setCurrentWidget(QWidget *widget)
{
    setCurrentIndex(m_pages.indexOf(widget));
}

void StackedWidget_AR::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    slot_currentChanged(m_currentIndex);
}

void StackedWidget_AR::slot_currentChanged(int index)
{
    // An index outside the list, such as -1, yields null and is passed over.
    if (QWidget *page = widget(index))
        page->setGeometry(rect());
}
