/*
 * Filters the events of the whole application through one object that is a child of the
 * application object. install adds it, eventFilter then sees each widget's polish and tooltip
 * events before the widget does, and remove finds the same child and deletes it. Widgets marked
 * through markOwnRichText are let through by a dynamic property, so the mark has to be set before
 * the label is polished.
 */
#include "widget/plaintextguard.h"

#include "widget/outsidetext.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

namespace {

const char *const kOwnRichText = "lirkOwnRichText";

// A tooltip's own label shows what OutsideText made of the text.
bool isToolTipWindow(const QWidget *p_widget)
{
    return p_widget->windowType() == Qt::ToolTip;
}

} // namespace

void PlainTextGuard::install(QCoreApplication *p_app)
{
    // A second install finds the first guard and adds nothing, so no event is filtered twice.
    if (!findIn(p_app))
        p_app->installEventFilter(new PlainTextGuard(p_app));
}

void PlainTextGuard::remove(QCoreApplication *p_app)
{
    // Deleting a QObject also takes it off the filter list; with no guard installed this deletes
    // null, which does nothing.
    delete findIn(p_app);
}

PlainTextGuard *PlainTextGuard::findIn(QCoreApplication *p_app)
{
    // The class has no Q_OBJECT, so qobject_cast could not tell it from other children;
    // dynamic_cast can.
    for (QObject *child : p_app->children())
        if (auto *guard = dynamic_cast<PlainTextGuard *>(child))
            return guard;
    return nullptr;
}

void PlainTextGuard::markOwnRichText(QLabel *p_label)
{
    p_label->setProperty(kOwnRichText, true);
    p_label->setTextFormat(Qt::RichText);
}

bool PlainTextGuard::isOwnRichText(const QObject *p_object)
{
    return p_object->property(kOwnRichText).toBool();
}

bool PlainTextGuard::eventFilter(QObject *p_watched, QEvent *p_event)
{
    const QEvent::Type type = p_event->type();
    if (type != QEvent::Polish && type != QEvent::ToolTip)
        return false;
    auto *widget = qobject_cast<QWidget *>(p_watched);
    if (!widget || isToolTipWindow(widget) || isOwnRichText(widget))
        return false;
    if (type == QEvent::Polish) {
        if (auto *label = qobject_cast<QLabel *>(widget))
            label->setTextFormat(Qt::PlainText);
        // The polish event must still reach the label, or its style would not be applied.
        return false;
    }
    const QString tip = widget->toolTip();
    if (OutsideText::isPlainToolTip(tip))
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(p_event)->globalPos(), OutsideText::toolTip(tip), widget, QRect(),
                       widget->toolTipDuration());
    // The event ends here; passed on, the widget would show its own unescaped tip over this one.
    return true;
}
