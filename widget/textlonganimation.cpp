/*
 * Shows a text as a still label when it fits and paints it running leftwards when it does not.
 * paintEvent decides this on each repaint: for a long text it draws at m_offset, moves the offset
 * and keeps the timer going, whose ticks ask for the next repaint.
 */
#include "widget/textlonganimation.h"

#include "widget/outsidetext.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {
const int kRunInterval = 20;
}

TextLongAnimation::TextLongAnimation(int p_maxWidth, int p_minWidth, int p_height, QWidget *parent)
    : QWidget(parent), m_minWidth(p_minWidth), m_label(new QLabel), m_layout(new QVBoxLayout)
{
    setFixedHeight(p_height);
    setMaximumWidth(p_maxWidth);
    setMinimumWidth(p_minWidth);

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_label, 0, Qt::AlignHCenter);
    setLayout(m_layout);

    m_runTimer.setInterval(kRunInterval);
    connect(&m_runTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void TextLongAnimation::setText(const QString &p_text)
{
    m_text = OutsideText::cut(p_text);
    OutsideText::setLabel(m_label, m_text);
    m_offset = m_areaWidth;
    update();
}

void TextLongAnimation::setLabelVisible(bool p_flagVisible)
{
    // Restyling only on a change keeps the label from repainting for nothing.
    if (m_labelState == int(p_flagVisible))
        return;
    // The initial -1 equals neither state, so the first call sets a style.
    m_labelState = int(p_flagVisible);
    m_label->setStyleSheet(p_flagVisible ? "color:white;" : "color:transparent;");
}

void TextLongAnimation::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    m_areaWidth = qMax(width() + 10, m_minWidth);
    if (m_offset == kNotStarted)
        m_offset = m_areaWidth;

    const int textWidth = m_layout->sizeHint().width();
    if (m_areaWidth > textWidth) {
        setLabelVisible(true);
        m_runTimer.stop();
        return;
    }
    // Transparent, not hidden: a hidden label would drop out of the layout's size hint, which
    // measures the text.
    setLabelVisible(false);
    // With an area of 210 and a text of 300, the offset runs from 210 to -300, then starts over.
    if (m_offset < -textWidth)
        m_offset = m_areaWidth;

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    painter.drawText(QPoint(m_offset, height() - 5), m_text);
    m_offset -= 1;

    if (!m_runTimer.isActive())
        m_runTimer.start();
}

void TextLongAnimation::hideEvent(QHideEvent *event)
{
    // The next paintEvent starts it again if the text still needs to run.
    m_runTimer.stop();
    QWidget::hideEvent(event);
}
