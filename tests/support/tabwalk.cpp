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

// A change of colour a person sees: some channel moves by a fifth of its
// range (48 of 255) or more. A ring drawn at a low opacity moves the pixels
// it covers by a few steps only, and an edge's smoothing by less than that.
bool isSeenChange(QRgb p_one, QRgb p_other)
{
    return qAbs(qRed(p_one) - qRed(p_other)) >= 48 || qAbs(qGreen(p_one) - qGreen(p_other)) >= 48
           || qAbs(qBlue(p_one) - qBlue(p_other)) >= 48;
}

// What the mark shows along the control's edge: at each point of its
// outline inside the pictures, on the line from a little outside it in
// towards its middle, whether pixels change as a person sees, and whether
// the first run of them is as deep as a ring of two pixels.
struct EdgeReading {
    int points = 0;
    int seen = 0;
    int deep = 0;
};

// p_edge: the control in the pictures' device pixels; p_margin: how far
// outside its edge each line starts; p_depth: a deep run's pixels.
EdgeReading readEdge(const QImage &p_marked, const QImage &p_plain, const QRect &p_edge, int p_margin, int p_depth)
{
    EdgeReading reading;
    const QRect picture = p_marked.rect();
    const auto walkLine = [&](QPoint p_at, const QPoint &p_step, int p_steps) {
        int run = 0;
        for (int step = 0; step < p_steps; step++, p_at += p_step) {
            if (!picture.contains(p_at))
                continue;
            if (isSeenChange(p_marked.pixel(p_at), p_plain.pixel(p_at)))
                run++;
            else if (run > 0)
                break;
        }
        reading.seen += run > 0;
        reading.deep += run >= p_depth;
    };
    // One point of the outline, read along p_inwards to half the control.
    const auto readPoint = [&](const QPoint &p_point, const QPoint &p_inwards, int p_half) {
        if (!picture.contains(p_point))
            return;
        reading.points++;
        walkLine(p_point - p_inwards * p_margin, p_inwards, p_margin + p_half);
    };
    for (int x = p_edge.left(); x <= p_edge.right(); x++) {
        readPoint(QPoint(x, p_edge.top()), QPoint(0, 1), p_edge.height() / 2);
        readPoint(QPoint(x, p_edge.bottom()), QPoint(0, -1), p_edge.height() / 2);
    }
    for (int y = p_edge.top(); y <= p_edge.bottom(); y++) {
        readPoint(QPoint(p_edge.left(), y), QPoint(1, 0), p_edge.width() / 2);
        readPoint(QPoint(p_edge.right(), y), QPoint(-1, 0), p_edge.width() / 2);
    }
    return reading;
}

// Why the mark the two pictures differ by is none a person sees, or
// nothing where it is one: along most of the control's edge its colour
// moves by a step a person sees, two pixels deep (at the pictures' pixel
// ratio). p_edge and p_margin are in the window's pixels.
QString markTooWeak(const QImage &p_marked, const QImage &p_plain, const QRect &p_edge, int p_margin)
{
    const qreal ratio = p_marked.devicePixelRatio();
    const QRect edge(QPoint(qRound(p_edge.left() * ratio), qRound(p_edge.top() * ratio)),
                     QSize(qRound(p_edge.width() * ratio), qRound(p_edge.height() * ratio)));
    const EdgeReading reading = readEdge(p_marked, p_plain, edge, qRound(p_margin * ratio), qRound(2 * ratio));
    const auto share = [&](int p_count) { return QString("%1 of %2 points").arg(p_count).arg(reading.points); };
    if (reading.points == 0 || reading.seen * 2 < reading.points)
        return "its mark is too faint to see along its edge (seen at " + share(reading.seen) + ")";
    if (reading.deep * 2 < reading.points)
        return "its mark is too thin to see along its edge (two pixels deep at " + share(reading.deep) + ")";
    return QString();
}

// What the window's picture round p_shown, the part of the stop that is
// in sight, shows of the stop's mark: empty where a person sees it. A
// picture that changes by itself meanwhile (a cover loading, the play
// bar's time) is taken again.
QString markFault(QWidget *p_stop, const QRect &p_shown)
{
    QWidget *window = p_stop->window();
    const int margin = 3;
    const QRect rect = p_shown.adjusted(-margin, -margin, margin, margin).intersected(window->rect());
    // The stop's edge in the pictures.
    const QRect edge(p_stop->mapTo(window, QPoint(0, 0)) - rect.topLeft(), p_stop->size());
    for (int attempt = 0; attempt < 5; attempt++) {
        const QImage marked = window->grab(rect).toImage();
        setMark(p_stop, false);
        const QImage plain = window->grab(rect).toImage();
        setMark(p_stop, true);
        if (window->grab(rect).toImage() != marked) {
            QTest::qWait(50);
            continue;
        }
        if (marked == plain)
            return QStringLiteral("shows no mark");
        return markTooWeak(marked, plain, edge, margin);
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
    return markFault(p_stop, shown);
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
