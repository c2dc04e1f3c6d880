/*
 * Creates the star labels once and afterwards only swaps their pixmaps. A click is passed on as a
 * rate and lights nothing by itself; that takes a call of setStarRate. Until the first such call
 * the stars have no pixmap.
 */
#include "widget/starpointwidget.h"

#include "widget/clickablelabel.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QVariant>

namespace {
const int kStarCount = 5;
}

StarPointWidget::StarPointWidget(QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setSpacing(20);
    row->setContentsMargins(0, 1, 0, 1);
    row->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < kStarCount; ++i) {
        auto *star = new ClickableLabel;
        star->setCursor(Qt::PointingHandCursor);
        star->setProperty("idx", i);
        connect(star, &ClickableLabel::signal_clicked, this, &StarPointWidget::slot_clicked_starBtn);
        row->addWidget(star);
        m_stars.append(star);
    }
    // The style sheet below selects by this name, which keeps the border off the stars.
    setObjectName("widget_star");
    // A QWidget subclass draws its style-sheet border only when asked to.
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(40);
    setStyleSheet("#widget_star { border-bottom:1px solid #4D4D4D; border-radius:0px; }");
}

void StarPointWidget::clearStarRate()
{
    setStarRate(0);
}

void StarPointWidget::setStarRate(int p_rate)
{
    m_rate = p_rate;
    const QPixmap on = UiUtil::loadPixmap(":/images/pop_star_icon_on.png");
    const QPixmap off = UiUtil::loadPixmap(":/images/pop_star_icon_off.png");
    // Rate 3 lights indexes 0 to 2 and leaves 3 and 4 unlit; rate 0 lights none.
    for (int i = 0; i < m_stars.size(); ++i)
        m_stars.at(i)->setPixmap(i < m_rate ? on : off);
}

void StarPointWidget::slot_clicked_starBtn()
{
    // Indexes count from 0, rates from 1.
    emit signal_clicked(sender()->property("idx").toInt() + 1);
}
