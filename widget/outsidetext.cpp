/*
 * Makes foreign text display literally: it cuts the text to a maximum length, then sets or escapes
 * it as the target widget requires. Each setter goes through cut(), and isPlainToolTip()
 * recognises what toolTip() builds.
 */
#include "widget/outsidetext.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTextDocument>

namespace {

// Both a wrapper and a marker: isPlainToolTip() looks for exactly these strings.
const QString kToolTipOpen = QStringLiteral("<p style='white-space:pre-wrap'>");
const QString kToolTipClose = QStringLiteral("</p>");

} // namespace

QString OutsideText::cut(const QString &p_text)
{
    if (p_text.size() <= MAX_LENGTH)
        return p_text;
    int end = MAX_LENGTH;
    // If the 4000th unit opens a surrogate pair, 3999 units are kept and the ellipsis follows.
    if (p_text.at(end - 1).isHighSurrogate())
        --end;
    return p_text.left(end) + QChar(0x2026);
}

void OutsideText::setLabel(QLabel *p_label, const QString &p_text)
{
    // Set before the text, so the label never interprets it as markup.
    p_label->setTextFormat(Qt::PlainText);
    p_label->setText(cut(p_text));
}

QLabel *OutsideText::createLabel(const QString &p_text, QWidget *p_parent)
{
    auto *label = new QLabel(p_parent);
    setLabel(label, p_text);
    return label;
}

QString OutsideText::toolTip(const QString &p_text)
{
    const QString text = cut(p_text);
    // The tooltip reads as markup what Qt takes for rich text, and as
    // characters the rest.
    if (!Qt::mightBeRichText(text))
        return text;
    return kToolTipOpen + text.toHtmlEscaped() + kToolTipClose;
}

void OutsideText::setToolTip(QWidget *p_widget, const QString &p_text)
{
    p_widget->setToolTip(toolTip(p_text));
}

void OutsideText::setButtonText(QAbstractButton *p_button, const QString &p_text)
{
    // Cut first, so the limit counts the original characters and no doubled "&" is split.
    p_button->setText(cut(p_text).replace(QLatin1Char('&'), QLatin1String("&&")));
}

bool OutsideText::isPlainToolTip(const QString &p_toolTip)
{
    if (!Qt::mightBeRichText(p_toolTip))
        return true;
    if (!p_toolTip.startsWith(kToolTipOpen) || !p_toolTip.endsWith(kToolTipClose))
        return false;
    const QStringRef inner = p_toolTip.midRef(kToolTipOpen.size(), p_toolTip.size() - kToolTipOpen.size()
                                                                        - kToolTipClose.size());
    // Escaping turns angle brackets into entities, so one found here means real markup.
    return !inner.contains(QLatin1Char('<')) && !inner.contains(QLatin1Char('>'));
}
