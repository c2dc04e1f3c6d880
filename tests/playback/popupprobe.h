#pragma once
// Reading the item popups as a user sees them: the entries of their
// embedded menu (and its sub-menu), the notices shown over them and the
// stars of the option popup.
#include "toastprobe.h"
#include "widget/clickablelabel.h"
#include "widget/uiutil.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QWidget>

namespace PopupProbe {

// The menu inside the popup's frame (the sub-menus are windows of their own).
inline QMenu *menu(QWidget *p_popup)
{
    for (QMenu *menu : p_popup->findChildren<QMenu *>())
        if (menu->windowType() != Qt::Popup)
            return menu;
    return nullptr;
}

// Visible entries; a sub-menu appears under its title.
inline QStringList texts(const QMenu *p_menu)
{
    QStringList texts;
    if (!p_menu)
        return texts;
    for (const QAction *action : p_menu->actions())
        if (action->isVisible())
            texts << action->text();
    return texts;
}

inline QMenu *subMenu(QWidget *p_popup)
{
    for (QAction *action : menu(p_popup)->actions())
        if (action->menu())
            return action->menu();
    return nullptr;
}

// The entry the user can reach under this text, in the menu or its sub-menu.
inline QAction *action(QWidget *p_popup, const QString &p_text)
{
    QList<QAction *> actions = menu(p_popup)->actions();
    if (QMenu *sub = subMenu(p_popup))
        actions += sub->actions();
    for (QAction *action : actions)
        if (action->text() == p_text && action->isVisible())
            return action;
    return nullptr;
}

inline QImage imageOf(const QPixmap &p_pixmap)
{
    return p_pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Number of lit stars of the option popup, -1 when the row is not drawn as
// lit stars followed by unlit ones.
inline int litStars(QWidget *p_popup)
{
    const QImage on = imageOf(UiUtil::loadPixmap(":/images/pop_star_icon_on.png"));
    const QImage off = imageOf(UiUtil::loadPixmap(":/images/pop_star_icon_off.png"));
    QWidget *row = p_popup->findChild<QWidget *>("widget_star");
    int lit = 0;
    bool flagOff = false;
    for (ClickableLabel *star : row->findChildren<ClickableLabel *>()) {
        const QImage image = imageOf(star->pixmap(Qt::ReturnByValue));
        if (image == on && !flagOff)
            lit++;
        else if (image == off)
            flagOff = true;
        else
            return -1;
    }
    return lit;
}

} // namespace PopupProbe
