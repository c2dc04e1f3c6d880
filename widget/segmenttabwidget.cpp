/*
 * Builds a row of tab buttons from a list of names and shows the selection through their style
 * sheets. A click and setSelectedIndex both pass through inRange and select, which restyles only
 * when the index changes; the click alone emits a signal. setTabNames replaces the buttons but
 * keeps the selected index. setButtonSize reaches just the buttons present, so it has to follow
 * setTabNames.
 */
#include "widget/segmenttabwidget.h"

#include "widget/outsidetext.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVariant>

namespace {
const char *const kBase = "font-size:18px; border:1px solid #707070; padding-left:20px; padding-right:20px;";
const char *const kNormal = "background-color:transparent; color:#cccccc;";
const char *const kSelected = "background-color:#B18658; color:#FFFFFF;";
} // namespace

SegmentTabWidget::SegmentTabWidget(QWidget *parent) : QWidget(parent), m_row(new QHBoxLayout(this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(0);
    setContentsMargins(0, 0, 0, 0);
    setFixedHeight(40);
}

void SegmentTabWidget::setTabNames(const QStringList &p_names)
{
    // Set before restyle, which rounds the right end of the tab at this index.
    m_lastIndex = p_names.size() - 1;
    // Old tabs go for good: a button only taken out of the layout would
    // still be painted where it stood.
    for (QPushButton *button : qAsConst(m_buttons)) {
        m_row->removeWidget(button);
        button->hide();
        // Deleted later, as this may run inside a slot called by the button's own click.
        button->deleteLater();
    }
    m_buttons.clear();

    for (int i = 0; i < p_names.size(); ++i) {
        // A tab may be named by a service (the Bugs themes).
        auto *button = new QPushButton;
        OutsideText::setButtonText(button, p_names.at(i));
        button->setContentsMargins(0, 0, 0, 0);
        // slot_clickBtns, shared by the tabs, reads the number back from here.
        button->setProperty("index", i);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, &SegmentTabWidget::slot_clickBtns);
        m_row->addWidget(button);
        m_buttons.append(button);
    }
    restyle();
}

void SegmentTabWidget::setButtonSize(const QSize &p_size)
{
    for (QPushButton *button : qAsConst(m_buttons))
        button->setFixedSize(p_size);
}

int SegmentTabWidget::inRange(int p_index) const
{
    // With three tabs 2 stays 2, while 3 and -1 both give 0.
    return (p_index < 0 || p_index > m_lastIndex) ? 0 : p_index;
}

void SegmentTabWidget::select(int p_index)
{
    if (p_index == m_selectedIndex)
        return;
    m_selectedIndex = p_index;
    restyle();
}

void SegmentTabWidget::setSelectedIndex(int p_index)
{
    select(inRange(p_index));
}

void SegmentTabWidget::slot_clickBtns()
{
    const int index = sender()->property("index").toInt();
    select(inRange(index));
    // Sent after select, so a receiver already reads the new selectedIndex; a click on the
    // selected tab is reported too.
    emit signal_clicked(index);
}

void SegmentTabWidget::restyle()
{
    const QString hover = QString(kBase) + kSelected;
    for (int i = 0; i < m_buttons.size(); ++i) {
        QString look = QString(kBase) + (i == m_selectedIndex ? kSelected : kNormal);
        if (i == 0)
            look += "border-top-left-radius:20px;border-bottom-left-radius:20px;";
        else if (i == m_lastIndex)
            look += "border-top-right-radius:20px;border-bottom-right-radius:20px;";
        // The hover rule names no corner radius; the one in the first rule still applies.
        m_buttons.at(i)->setStyleSheet(QString(".QPushButton{%1} .QPushButton:hover{%2}").arg(look, hover));
        m_buttons.at(i)->setFixedHeight(40);
    }
}
