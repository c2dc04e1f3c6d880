#include "widget/toastmsg.h"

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
// Over a dialog it stands this far from the dialog's top edge, clear of the
// buttons below; or as far from its bottom when the pointer is up there.
const int kDialogGap = 30;
// Kept from the window's sides when the text is wrapped.
const int kSideGap = 20;
const QColor kToastGround(0xB1, 0x86, 0x58);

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

// Centred; near the main window's bottom; near a dialog's top, away from
// the button just pressed; wholly inside the window and the visible screen.
void place(QWidget *p_toast)
{
    const QWidget *host = p_toast->parentWidget();
    QRect at(QPoint(0, 0), p_toast->size());
    at.moveLeft((host->width() - at.width()) / 2);
    if (qobject_cast<const QDialog *>(host)) {
        at.moveTop(kDialogGap);
        if (isOver(at, host))
            at.moveBottom(host->height() - 1 - kDialogGap);
    } else {
        at.moveTop(host->height() - at.height() - kBottomGap);
    }
    QRect bounds = host->rect();
    if (const QScreen *screen = host->screen()) {
        const QRect area = screen->availableGeometry();
        bounds &= QRect(host->mapFromGlobal(area.topLeft()), area.size());
    }
    at.moveLeft(qMax(bounds.left(), qMin(at.left(), bounds.right() + 1 - at.width())));
    at.moveTop(qMax(bounds.top(), qMin(at.top(), bounds.bottom() + 1 - at.height())));
    p_toast->move(at.topLeft());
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
            place(toast);
        else if (p_event->type() == QEvent::Hide && !p_event->spontaneous())
            handOver();
        return false;
    }

private:
    void watch(QWidget *p_host) { p_host->installEventFilter(this); }

    void handOver()
    {
        QWidget *from = toast->parentWidget();
        QWidget *next = from->parentWidget() ? hostFor(from->parentWidget()) : nullptr;
        if (!next || next == from)
            return;
        from->removeEventFilter(this);
        toast->setParent(next);
        watch(next);
        place(toast);
        toast->show();
        toast->raise();
    }

    QWidget *toast;
};

QWidget *buildToast(QWidget *p_host, QWidget *p_requester, const QString &p_message)
{
    auto *toast = new QFrame(p_host);
    toast->setObjectName(QStringLiteral("toastMsg"));
    toast->setProperty("toastFor", QVariant::fromValue<QObject *>(p_requester));
    // The widget asked for may go first; the toast stays its time.
    if (p_requester)
        QObject::connect(p_requester, &QObject::destroyed, toast,
                         [toast] { toast->setProperty("toastFor", QVariant::fromValue<QObject *>(nullptr)); });
    toast->setAttribute(Qt::WA_TransparentForMouseEvents);
    toast->setFocusPolicy(Qt::NoFocus);
    toast->setStyleSheet(QStringLiteral("#toastMsg { background-color:%1;border-radius:5px; } "
                                        "QLabel { color:#FFFFFF;font-size:20px;background-color:transparent; }")
                             .arg(kToastGround.name()));
    auto *label = new QLabel(p_message);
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
    QWidget *toast = buildToast(host, p_parent, p_message);

    auto *effect = new QGraphicsOpacityEffect(toast);
    toast->setGraphicsEffect(effect);
    auto *fade = new QPropertyAnimation(effect, "opacity", toast);
    fade->setDuration(p_duration);
    fade->setStartValue(1.0);
    fade->setEndValue(0.3);
    fade->start(QAbstractAnimation::DeleteWhenStopped);

    place(toast);
    new ToastKeeper(toast);
    toast->show();
    toast->raise();

    QTimer::singleShot(p_duration, Qt::PreciseTimer, toast, &QWidget::close);
}
