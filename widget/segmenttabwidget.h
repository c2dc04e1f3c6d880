/*
 * Takes the tab names, marks one tab as selected and reports clicks; a selection made from code
 * emits no signal.
 */
#pragma once
// Pill-shaped row of tabs; one of them is selected.
#include <QList>
#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QPushButton;

class SegmentTabWidget : public QWidget {
    Q_OBJECT
public:
    explicit SegmentTabWidget(QWidget *parent = nullptr);

    void setTabNames(const QStringList &p_names);
    void setButtonSize(const QSize &p_size);
    void setSelectedIndex(int p_index);
    int selectedIndex() const { return m_selectedIndex; }

signals:
    void signal_clicked(int tabIndex);

private slots:
    void slot_clickBtns();

private:
    int inRange(int p_index) const;
    void select(int p_index);
    void restyle();

    QHBoxLayout *m_row;
    QList<QPushButton *> m_buttons;
    // -1 while there are no tabs.
    int m_lastIndex = -1;
    // -1 until the first selection, so no tab is lit and selecting 0 counts as a change.
    int m_selectedIndex = -1;
};
