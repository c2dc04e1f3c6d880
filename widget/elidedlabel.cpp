/*
 * Breaks the text into lines of the label's width with QTextLayout and draws them one by one,
 * cutting the last that fits. The cut is worked out afresh in each paint, so isElided() and
 * elisionChanged tell of the latest paint, not of a text just set.
 */
#include "widget/elidedlabel.h"

#include "widget/outsidetext.h"

#include <QPainter>
#include <QTextLayout>

ElidedLabel::ElidedLabel(const QString &p_text, QWidget *parent) : QFrame(parent), m_text(OutsideText::cut(p_text))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString &p_text)
{
    m_text = OutsideText::cut(p_text);
    update();
}

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);

    QPainter painter(this);
    const QFontMetrics metrics = painter.fontMetrics();
    const int lineSpacing = metrics.lineSpacing();
    const QMargins margins = contentsMargins();
    const int x = margins.left();
    const int lineWidth = width() - margins.left() - margins.right();
    const int bottom = height() - margins.bottom();
    int y = margins.top();
    bool flagElided = false;

    QTextLayout layout(m_text, painter.font());
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        // The last line that fits takes the rest of the text, cut.
        if (bottom < y + 2 * lineSpacing) {
            // With a line spacing of 20 and a bottom of 50, the line at y 0 is drawn whole, as 50
            // is not below 40; the one at 20 is the last, as 50 is below 60.
            const QString rest = m_text.mid(line.textStart());
            const QString elided = metrics.elidedText(rest, Qt::ElideRight, lineWidth);
            painter.drawText(QPoint(x, y + metrics.ascent()), elided);
            // One more line after this one means that text was left over.
            flagElided = layout.createLine().isValid();
            break;
        }
        line.draw(&painter, QPoint(x, y));
        y += lineSpacing;
    }
    layout.endLayout();

    if (flagElided != m_flagElided) {
        m_flagElided = flagElided;
        emit elisionChanged(flagElided);
    }
}
