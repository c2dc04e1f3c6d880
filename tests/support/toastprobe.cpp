#include "toastprobe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

namespace ToastProbe {

namespace {

// Where toasts for p_parent are found: its window, or the window beneath
// once that closed (a toast goes down with it), and the modal dialog that
// is up over it; for no widget, every window.
QList<QWidget *> windowsFor(QWidget *p_parent)
{
    if (!p_parent)
        return QApplication::topLevelWidgets();
    QList<QWidget *> windows;
    QWidget *window = p_parent->window();
    while (window && (window->windowType() == Qt::Popup || !window->isVisible()) && window->parentWidget())
        window = window->parentWidget()->window();
    windows << window;
    QWidget *modal = QApplication::activeModalWidget();
    if (modal && modal != window && !modal->isAncestorOf(window))
        windows << modal;
    return windows;
}

} // namespace

QList<QWidget *> toasts(QWidget *p_parent)
{
    QList<QWidget *> result;
    // A toast is a child of the window it shows in.
    for (QWidget *window : windowsFor(p_parent))
        for (QWidget *toast : window->findChildren<QWidget *>(QStringLiteral("toastMsg"), Qt::FindDirectChildrenOnly))
            if (!toast->isHidden())
                result << toast;
    return result;
}

QStringList texts(QWidget *p_parent)
{
    QStringList result;
    for (QWidget *toast : toasts(p_parent))
        for (QLabel *label : toast->findChildren<QLabel *>())
            result << label->text();
    return result;
}

} // namespace ToastProbe
