#include "widget/toastmsg.h"

#include "widget/outsidetext.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>

namespace {

const int kDefaultDuration = 2000;
// Over the main window the toast stands this far above its bottom edge.
const int kBottomGap = 100;
// Over a dialog it stands this far below the dialog's title bar, clear of
// the buttons below; or as far from its bottom when the pointer is up there.
const int kDialogGap = 10;
// Between two toasts shown at once.
const int kStackGap = 10;
// Kept from the window's sides when the text is wrapped.
const int kSideGap = 20;
const QColor kToastGround(0xB1, 0x86, 0x58);
const char *const kToastName = "toastMsg";

// The window a toast for p_parent shows in: a popup closes at once, and a
// window behind an open modal dialog would hide it.
QWidget *hostFor(QWidget *p_parent)
{
    QWidget *host = p_parent ? p_parent->window() : nullptr;
    // A closed window shows it in the one beneath; with none, it stays up in
    // its own, to be seen when that shows.
    while (host && (host->windowType() == Qt::Popup || !host->isVisible()) && host->parentWidget())
        host = host->parentWidget()->window();
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible() && (!host || (modal != host && !modal->isAncestorOf(host))))
        return modal;
    if (host)
        return host;
    return QApplication::activeWindow();
}

bool isOver(const QRect &p_rect, const QWidget *p_host)
{
    return p_rect.contains(p_host->mapFromGlobal(QCursor::pos()));
}

// The toasts up in p_host, oldest first.
QList<QWidget *> toastsIn(const QWidget *p_host)
{
    QList<QWidget *> shown;
    for (QWidget *toast : p_host->findChildren<QWidget *>(QLatin1String(kToastName), Qt::FindDirectChildrenOnly))
        if (!toast->isHidden())
            shown << toast;
    return shown;
}

// The lower edge of a dialog's title bar, which its close button spans.
int titleBottom(const QWidget *p_dialog)
{
    const auto *close = p_dialog->findChild<QWidget *>(QStringLiteral("btn_close"));
    if (!close || close->isHidden())
        return 0;
    return close->mapTo(p_dialog, QPoint(0, close->height())).y();
}

// The part of the host, in its own coordinates, that the screen shows.
QRect shownArea(const QWidget *p_host)
{
    QRect bounds = p_host->rect();
    if (const QScreen *screen = p_host->screen()) {
        const QRect area = screen->availableGeometry();
        bounds &= QRect(p_host->mapFromGlobal(area.topLeft()), area.size());
    }
    return bounds;
}

QRect clampedInto(QRect p_rect, const QRect &p_bounds)
{
    p_rect.moveLeft(qMax(p_bounds.left(), qMin(p_rect.left(), p_bounds.right() + 1 - p_rect.width())));
    p_rect.moveTop(qMax(p_bounds.top(), qMin(p_rect.top(), p_bounds.bottom() + 1 - p_rect.height())));
    return p_rect;
}

// Centred; near the main window's bottom; over a dialog below its title,
// away from the button just pressed; wholly inside the window and the
// visible screen.
QRect homePlace(const QWidget *p_toast, const QRect &p_bounds)
{
    const QWidget *host = p_toast->parentWidget();
    QRect at(QPoint(0, 0), p_toast->size());
    at.moveLeft((host->width() - at.width()) / 2);
    if (qobject_cast<const QDialog *>(host)) {
        at.moveTop(titleBottom(host) + kDialogGap);
        if (isOver(at, host))
            at.moveBottom(host->height() - 1 - kDialogGap);
    } else {
        at.moveTop(host->height() - at.height() - kBottomGap);
    }
    return clampedInto(at, p_bounds);
}

const QWidget *coveredBy(const QRect &p_rect, const QList<QWidget *> &p_others)
{
    for (const QWidget *other : p_others)
        if (other->geometry().adjusted(0, -kStackGap, 0, kStackGap).intersects(p_rect))
            return other;
    return nullptr;
}

// p_rect moved past the toasts it would cover, down (p_step 1) or up (-1);
// empty when they leave no room inside p_bounds.
QRect clearOf(QRect p_rect, const QList<QWidget *> &p_others, const QRect &p_bounds, int p_step)
{
    for (int tries = 0; tries <= p_others.size(); ++tries) {
        const QWidget *other = coveredBy(p_rect, p_others);
        if (!other)
            return p_bounds.contains(p_rect) ? p_rect : QRect();
        if (p_step > 0)
            p_rect.moveTop(other->geometry().bottom() + 1 + kStackGap);
        else
            p_rect.moveBottom(other->geometry().top() - 1 - kStackGap);
    }
    return QRect();
}

// A toast never covers one still shown: it stands below the ones at its
// place, or above them where the window has no room below; with room for
// neither it takes their place.
void place(QWidget *p_toast, const QList<QWidget *> &p_others)
{
    const QRect bounds = shownArea(p_toast->parentWidget());
    const QRect home = homePlace(p_toast, bounds);
    QRect at = clearOf(home, p_others, bounds, 1);
    if (at.isEmpty())
        at = clearOf(home, p_others, bounds, -1);
    if (at.isEmpty()) {
        at = home;
        for (QWidget *other : p_others)
            if (other->geometry().intersects(at))
                other->close();
    }
    p_toast->move(at.topLeft());
}

// Every toast of p_host placed anew, oldest first, as its size changed.
void placeAll(QWidget *p_host)
{
    QList<QWidget *> placed;
    for (QWidget *toast : toastsIn(p_host)) {
        place(toast, placed);
        placed << toast;
    }
}

// As wide as its text, wrapped where the window is narrower.
void fitText(QWidget *p_toast, QLabel *p_label)
{
    const int room = p_toast->parentWidget()->width() - 2 * kSideGap;
    p_toast->adjustSize();
    if (p_toast->width() <= room || room <= 0)
        return;
    p_label->setWordWrap(true);
    p_toast->resize(room, p_toast->heightForWidth(room));
}

// Keeps the toast placed as its window changes size, and hands it to the
// window beneath when its own hides (a dialog that closes after its notice).
class ToastKeeper : public QObject
{
public:
    explicit ToastKeeper(QWidget *p_toast)
        : QObject(p_toast)
        , toast(p_toast)
    {
        watch(toast->parentWidget());
    }

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override
    {
        if (p_watched != toast->parentWidget())
            return false;
        if (p_event->type() == QEvent::Resize)
            placeAll(toast->parentWidget());
        else if (p_event->type() == QEvent::Hide && !p_event->spontaneous())
            handOverAll(toast->parentWidget());
        return false;
    }

private:
    void watch(QWidget *p_host) { p_host->installEventFilter(this); }

    // All toasts of the closing window go down at once, oldest first, so
    // each later one stands clear of the earlier ones there.
    static void handOverAll(QWidget *p_from)
    {
        QWidget *next = p_from->parentWidget() ? hostFor(p_from->parentWidget()) : nullptr;
        if (!next || next == p_from)
            return;
        for (QWidget *each : toastsIn(p_from))
            for (QObject *child : each->children())
                if (auto *keeper = dynamic_cast<ToastKeeper *>(child))
                    keeper->moveTo(next);
    }

    void moveTo(QWidget *p_next)
    {
        toast->parentWidget()->removeEventFilter(this);
        const QList<QWidget *> others = toastsIn(p_next);
        toast->setParent(p_next);
        watch(p_next);
        place(toast, others);
        toast->show();
        toast->raise();
    }

    QWidget *toast;
};

QWidget *buildToast(QWidget *p_host, const QString &p_message)
{
    auto *toast = new QFrame(p_host);
    toast->setObjectName(QLatin1String(kToastName));
    toast->setAttribute(Qt::WA_TransparentForMouseEvents);
    toast->setFocusPolicy(Qt::NoFocus);
    toast->setStyleSheet(QStringLiteral("#toastMsg { background-color:%1;border-radius:5px; } "
                                        "QLabel { color:#FFFFFF;font-size:20px;background-color:transparent; }")
                             .arg(kToastGround.name()));
    QLabel *label = OutsideText::createLabel(p_message);
    label->setAlignment(Qt::AlignCenter);
    auto *row = new QHBoxLayout(toast);
    row->setContentsMargins(35, 20, 35, 15);
    row->setSpacing(0);
    row->addWidget(label);
    // Closed by its timer, it goes.
    toast->setAttribute(Qt::WA_DeleteOnClose);
    fitText(toast, label);
    return toast;
}

} // namespace

void ToastMsg::show(QWidget *p_parent, const QString &p_title, const QString &p_message)
{
    showWithDuration(p_parent, p_title, p_message, kDefaultDuration);
}

void ToastMsg::showWithDuration(QWidget *p_parent, const QString &p_title, const QString &p_message,
                                int p_duration)
{
    Q_UNUSED(p_title)
    QWidget *host = hostFor(p_parent);
    if (!host)
        return;
    const QList<QWidget *> others = toastsIn(host);
    QWidget *toast = buildToast(host, p_message);

    auto *effect = new QGraphicsOpacityEffect(toast);
    toast->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", toast);
    fade->setDuration(p_duration);
    fade->setStartValue(1.0);
    fade->setEndValue(0.3);
    fade->start(QAbstractAnimation::DeleteWhenStopped);

    place(toast, others);
    new ToastKeeper(toast);
    toast->show();
    toast->raise();

    QTimer::singleShot(p_duration, Qt::PreciseTimer, toast, &QWidget::close);
}
