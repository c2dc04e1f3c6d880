#include "widget/toastmsg.h"

#include "core/global.h"
#include "widget/translucencyutil.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const int kDefaultDuration = 2000;
const int kBottomGap = 100;
// Over a dialog the toast stands in that dialog's lower part, above its
// bottom edge by this much: the main window's bottom may lie behind it.
const int kDialogBottomGap = 40;
// The box's colour, and the ground where the toast cannot be see-through.
const QColor kToastGround(0xB1, 0x86, 0x58);

QDialog *buildToast(QWidget *p_parent, const QString &p_message)
{
    auto *label = new QLabel(p_message);
    label->setAlignment(Qt::AlignCenter);

    auto *box = new QWidget;
    box->setStyleSheet(QStringLiteral("background-color:%1;color:#FFFFFF;font-size:20px;border-radius:5px;")
                           .arg(kToastGround.name()));
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(35, 20, 35, 15);
    row->setSpacing(0);
    row->addStretch(1);
    row->addWidget(label);
    row->addStretch(1);

    auto *toast = new QDialog(p_parent);
    toast->setStyleSheet("background-color:#55FF0000;border-radius:20px;");
    // A notice, not a popup: the keyboard stays with the field the user
    // types in, during the notice and after it.
    // Clicks pass through it: over a dialog it may lie on its buttons.
    toast->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    toast->setAttribute(Qt::WA_ShowWithoutActivating);
    TranslucencyUtil::setGround(toast, kToastGround);
    // Closed by its timer, it goes: a hidden one would stay a top-level
    // window of its parent for good.
    toast->setAttribute(Qt::WA_DeleteOnClose);
    auto *column = new QVBoxLayout(toast);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(box, 0, Qt::AlignCenter);
    return toast;
}

// The main window may be taller than the screen's free area or not sized
// yet; the toast must still be seen.
QPoint insideScreen(const QWidget *p_toast, QPoint p_topLeft)
{
    const QScreen *screen = QGuiApplication::screenAt(p_toast->geometry().center());
    if (!screen)
        screen = p_toast->screen();
    if (!screen)
        return p_topLeft;
    const QRect area = screen->availableGeometry();
    const QSize size = p_toast->frameGeometry().size();
    const int x = qMax(area.left(), qMin(p_topLeft.x(), area.right() + 1 - size.width()));
    const int y = qMax(area.top(), qMin(p_topLeft.y(), area.bottom() + 1 - size.height()));
    return QPoint(x, y);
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
    QDialog *toast = buildToast(p_parent, p_message);

    auto *fade = new QPropertyAnimation(toast, "windowOpacity", toast);
    fade->setDuration(p_duration);
    fade->setStartValue(1.0);
    fade->setEndValue(0.3);
    fade->start(QAbstractAnimation::DeleteWhenStopped);

    toast->show();
    toast->raise();

    // A top-level window: the main window's height is used as a screen y.
    int y = global.windowGeometry.height - toast->height() - kBottomGap;
    const QWidget *owner = p_parent ? p_parent->window() : nullptr;
    if (qobject_cast<const QDialog *>(owner))
        y = owner->frameGeometry().bottom() + 1 - toast->height() - kDialogBottomGap;
    toast->move(insideScreen(toast, QPoint(toast->x(), y)));

    QTimer::singleShot(p_duration, Qt::PreciseTimer, toast, &QDialog::close);
}
