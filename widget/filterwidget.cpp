/*
 * Lays out a row of fixed height: the filter button, then a nested layout that holds only the
 * chips. addFilter appends to that inner layout and clearFilter empties it, so the button stays
 * through changes of the filters. A click changes no chip here; it is only passed on as
 * signal_clickedFilter.
 */
#include "widget/filterwidget.h"

#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

FilterWidget::FilterWidget(QWidget *parent) : QWidget(parent), m_chips(new QHBoxLayout)
{
    setContentsMargins(0, 0, 0, 0);
    setFixedHeight(70);

    auto *button = new QPushButton;
    button->setContentsMargins(0, 0, 0, 0);
    button->setIcon(QIcon(":/images/ico_filter.png"));
    button->setIconSize(QSize(80, 70));
    button->setStyleSheet("background-color:transparent;");
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(80, 70);
    connect(button, &QPushButton::clicked, this, &FilterWidget::slot_btn_filterClicked);

    m_chips->setSpacing(0);
    m_chips->setContentsMargins(0, 0, 0, 0);

    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(button, 0, Qt::AlignLeft);
    // m_chips was made without a parent; adding it here puts it under this row, which belongs to
    // the widget.
    row->addLayout(m_chips);
}

void FilterWidget::addFilter(const QString &p_key, const QString &p_text)
{
    Q_UNUSED(p_key) // a chip shows only the text
    QLabel *chip = OutsideText::createLabel(p_text);
    chip->setContentsMargins(20, 6, 20, 6);
    chip->setStyleSheet("font-size:16px; background-color:transparent; color:#ffffff; border:1px solid #707070; "
                        "border-radius:15px;");
    // Chips stand in the order of the calls; a text added twice gives two chips.
    m_chips->addWidget(chip, 0, Qt::AlignLeft | Qt::AlignVCenter);
}

void FilterWidget::clearFilter()
{
    UiUtil::clearLayout(m_chips);
}

void FilterWidget::slot_btn_filterClicked(bool checked)
{
    Q_UNUSED(checked)
    emit signal_clickedFilter();
}
