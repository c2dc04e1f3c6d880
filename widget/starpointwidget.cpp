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
    setObjectName("widget_star");
    setFixedHeight(40);
    setStyleSheet("#widget_star { border-bottom:1px solid #4D4D4D; border-radius:0px; }");
}

void StarPointWidget::clearStarRate()
{
    m_rate = 0;
    const QPixmap off = UiUtil::loadPixmap(":/images/pop_star_icon_off.png");
    for (ClickableLabel *star : qAsConst(m_stars))
        star->setPixmap(off);
}

void StarPointWidget::slot_clicked_starBtn()
{
    emit signal_clicked(sender()->property("idx").toInt() + 1);
}
