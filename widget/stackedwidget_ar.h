/*
 * Pages are added in order and chosen by index or by pointer; adding one does not select it, and a
 * current index of -1 means none.
 */
#pragma once
// Page stack that shows one of its pages, filling the widget.
#include <QList>
#include <QWidget>

class StackedWidget_AR : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int count READ count)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
public:
    explicit StackedWidget_AR(QWidget *parent = nullptr);

    int addWidget(QWidget *p_page);
    // The page stays a hidden child of this widget and is deleted with it unless it gets another
    // parent.
    void removeWidget(QWidget *p_page);
    int count() const { return m_pages.size(); }
    int currentIndex() const { return m_currentIndex; }
    // Null for an index outside the list, so currentWidget is null while nothing is selected.
    QWidget *widget(int p_index) const { return m_pages.value(p_index); }
    QWidget *currentWidget() const { return widget(m_currentIndex); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setCurrentIndex(int index);
    void setCurrentWidget(QWidget *widget);

signals:
    void currentChanged(int index);
    void widgetRemoved(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slot_currentChanged(int index);

private:
    QList<QWidget *> m_pages;
    int m_currentIndex = -1;
};
