#include "tabwalk.h"

#include "widget/keyboardfocusmark.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QtTest>

namespace {

// One press of Tab where the focus is (the window itself when none).
QWidget *pressTab(QWidget *p_window)
{
    QWidget *focused = QApplication::focusWidget();
    QTest::keyClick(focused && focused->window() == p_window ? focused : p_window, Qt::Key_Tab);
    QCoreApplication::processEvents();
    return QApplication::focusWidget();
}

QString textOf(const QWidget *p_widget)
{
    if (auto *button = qobject_cast<const QAbstractButton *>(p_widget))
        return button->text();
    if (auto *label = qobject_cast<const QLabel *>(p_widget))
        return label->text();
    if (auto *edit = qobject_cast<const QLineEdit *>(p_widget))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->text();
    if (!p_widget->accessibleName().isEmpty())
        return p_widget->accessibleName();
    return p_widget->toolTip();
}

QString nameOf(const QWidget *p_widget)
{
    const QString name = p_widget->metaObject()->className();
    return p_widget->objectName().isEmpty() ? name : name + "#" + p_widget->objectName();
}

// The part of p_widget, in window coordinates, that no parent clips away:
// empty where a parent (a scroll area's viewport, a page) leaves none of it.
QRect shownRect(const QWidget *p_widget, QString *p_clippedBy)
{
    QWidget *window = p_widget->window();
    QRect shown(p_widget->mapTo(window, QPoint(0, 0)), p_widget->size());
    for (const QWidget *parent = p_widget->parentWidget(); parent; parent = parent->parentWidget()) {
        const QRect parentRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
        const QRect left = shown.intersected(parentRect);
        if (left.size() != shown.size() && p_clippedBy->isEmpty()) {
            auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget());
            *p_clippedBy = area && area->viewport() == parent ? nameOf(area) : nameOf(parent);
        }
        shown = left;
        if (parent == window)
            break;
    }
    return shown;
}

void setMark(QWidget *p_widget, bool p_flag)
{
    p_widget->setProperty(KeyboardFocusMark::propertyName, p_flag);
    p_widget->style()->unpolish(p_widget);
    p_widget->style()->polish(p_widget);
    p_widget->update();
    QCoreApplication::processEvents();
}

// Somewhere the two pictures differ in a 2x2 block at least: a line one
// pixel thin beside the page is no mark a person sees at this size.
bool differsInABlock(const QImage &p_one, const QImage &p_other)
{
    const auto differs = [&](int p_x, int p_y) { return p_one.pixel(p_x, p_y) != p_other.pixel(p_x, p_y); };
    for (int y = 0; y + 1 < p_one.height(); y++)
        for (int x = 0; x + 1 < p_one.width(); x++)
            if (differs(x, y) && differs(x + 1, y) && differs(x, y + 1) && differs(x + 1, y + 1))
                return true;
    return false;
}

// What the window's picture inside p_rect shows of the stop's mark: empty
// where it shows it. A picture that changes by itself meanwhile (a cover
// loading, the play bar's time) is taken again.
QString markFault(QWidget *p_stop, const QRect &p_rect)
{
    QWidget *window = p_stop->window();
    for (int attempt = 0; attempt < 5; attempt++) {
        const QImage marked = window->grab(p_rect).toImage();
        setMark(p_stop, false);
        const QImage plain = window->grab(p_rect).toImage();
        setMark(p_stop, true);
        if (window->grab(p_rect).toImage() != marked) {
            QTest::qWait(50);
            continue;
        }
        if (marked == plain)
            return QStringLiteral("shows no mark");
        return differsInABlock(marked, plain) ? QString() : QStringLiteral("its mark is a hairline");
    }
    return QStringLiteral("its picture never holds still");
}

// Why a person cannot see p_stop, or nothing where they can.
QString blindReason(QWidget *p_stop)
{
    if (!p_stop->isVisible())
        return QStringLiteral("hidden");
    if (p_stop->width() < 4 || p_stop->height() < 4)
        return QString("of size %1x%2").arg(p_stop->width()).arg(p_stop->height());
    QString clippedBy;
    const QRect shown = shownRect(p_stop, &clippedBy);
    if (shown.isEmpty())
        return "outside the visible part of " + clippedBy;
    // Most of it out of sight: its mark is too.
    if (shown.height() * 2 < p_stop->height() || shown.width() * 2 < p_stop->width())
        return "mostly outside the visible part of " + clippedBy;
    if (!KeyboardFocusMark::isMarked(p_stop))
        return QStringLiteral("not marked");
    return markFault(p_stop, shown.adjusted(-3, -3, 3, 3));
}

} // namespace

namespace TabWalk {

bool tabTo(QWidget *p_target)
{
    QWidget *window = p_target->window();
    for (int press = 0; press < 400; press++) {
        if (pressTab(window) == p_target)
            return true;
    }
    return false;
}

QList<QWidget *> stops(QWidget *p_window, const std::function<void(QWidget *)> &p_atEach, int p_most)
{
    QList<QWidget *> reached;
    for (int press = 0; press < p_most; press++) {
        QWidget *focused = pressTab(p_window);
        if (!focused || reached.contains(focused))
            break;
        reached << focused;
        if (p_atEach)
            p_atEach(focused);
    }
    return reached;
}

QList<BlindStop> blindStops(QWidget *p_window, int p_most)
{
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QList<BlindStop> blind;
    QList<QWidget *> reached;
    for (int press = 0; press < p_most; press++) {
        QWidget *focused = pressTab(p_window);
        if (!focused) {
            blind << BlindStop{nullptr, "the focus left the window",
                               reached.isEmpty() ? QString() : "after " + who(reached.last())};
            return blind;
        }
        if (!reached.isEmpty() && focused == reached.first())
            return blind;
        if (reached.contains(focused)) {
            blind << BlindStop{focused, "the walk came back here, not to its first stop", who(focused)};
            return blind;
        }
        reached << focused;
        const QString reason = blindReason(focused);
        if (!reason.isEmpty())
            blind << BlindStop{focused, reason, who(focused)};
    }
    blind << BlindStop{nullptr, QString("no way back to the first stop in %1 presses").arg(p_most), QString()};
    return blind;
}

int warnBlindStops(QWidget *p_window, int p_most)
{
    const QList<BlindStop> blind = blindStops(p_window, p_most);
    for (const BlindStop &stop : blind)
        qWarning().noquote() << describe({stop});
    return blind.size();
}

QString describe(const QList<BlindStop> &p_stops)
{
    QStringList lines;
    for (const BlindStop &stop : p_stops)
        lines << stop.who + ": " + stop.reason;
    return lines.join('\n');
}

QString who(const QWidget *p_widget)
{
    QStringList chain;
    for (const QWidget *parent = p_widget->parentWidget(); parent; parent = parent->parentWidget())
        chain << nameOf(parent);
    return QString("%1 \"%2\" %3x%4 in %5")
        .arg(nameOf(p_widget), textOf(p_widget))
        .arg(p_widget->width())
        .arg(p_widget->height())
        .arg(chain.join(" < "));
}

} // namespace TabWalk
