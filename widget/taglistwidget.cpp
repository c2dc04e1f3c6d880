/*
 * Fills a wrapping layout with a button for each tag and reports a click by the number the tag got
 * when it was added. Numbers run on through addTag and setTagList until clearTags starts them at 0
 * again.
 */
#include "widget/taglistwidget.h"

#include "widget/flowlayout.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QPushButton>
#include <QVariant>

TagListWidget::TagListWidget(QWidget *parent) : QWidget(parent), m_flow(new FlowLayout(4, 6, -1))
{
    m_flow->setSizeConstraint(QLayout::SetMinimumSize);
    m_flow->setContentsMargins(0, 0, 0, 0);
    setLayout(m_flow);
    setContentsMargins(0, 0, 0, 0);
    setMinimumHeight(20);
}

void TagListWidget::addTag(const QString &p_name)
{
    auto *button = new QPushButton;
    OutsideText::setButtonText(button, "#" + p_name);
    button->setProperty("idx", m_count);
    button->setStyleSheet("font-size:14px; background-color:#333333; color:#919191; padding: 2px 7px;");
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(20);
    connect(button, &QPushButton::clicked, this, &TagListWidget::slot_btnTagClicked);
    ++m_count;
    m_flow->addWidget(button);
}

// Adds to the tags already there; to replace them, call clearTags first.
void TagListWidget::setTagList(const QStringList &p_names)
{
    for (const QString &name : p_names)
        addTag(name);
}

void TagListWidget::clearTags()
{
    // Reset along with the buttons, so a tag's number again matches its place in the next list.
    m_count = 0;
    UiUtil::clearLayout(m_flow);
}

void TagListWidget::slot_btnTagClicked()
{
    emit signal_clickedTags(sender()->property("idx").toInt());
}
