/*
 * Builds the borderless scroll area a radio page shows its grid in, runs the add-channel dialog
 * and shows the notice of a failed favourite change. The functions keep no state between calls and
 * work only on the page and grid handed to them.
 */
#include "radio/radiopage.h"

#include "radio/dialogeditradio.h"
#include "radio/radiochannelgrid.h"
#include "widget/flowlayout.h"
#include "widget/toastmsg.h"
#include "widget/verticalscrollarea.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVBoxLayout>

namespace RadioPage {

QScrollArea *fillWithGrid(QWidget *p_page, RadioChannelGrid *p_grid, const QMargins &p_margins, bool p_flagVertical)
{
    auto *widget_content = new QWidget();
    widget_content->setContentsMargins(0, 0, 0, 0);
    widget_content->setLayout(p_grid->layout());

    QScrollArea *scrollArea = p_flagVertical ? new VerticalScrollArea() : new QScrollArea();
    scrollArea->setWidget(widget_content);
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("border:0px;"));

    // Installs the page's own layout, so p_page must not have one yet; callers can add further
    // widgets through it afterwards.
    auto *vl_total = new QVBoxLayout(p_page);
    vl_total->setContentsMargins(p_margins);
    vl_total->setSpacing(0);
    vl_total->addWidget(scrollArea);
    return scrollArea;
}

bool runAddChannelDialog(QWidget *p_page)
{
    // exec() runs a nested event loop in which the page can be destroyed together with this
    // dialog. The QPointer then reads null, and the dead dialog is neither read nor deleted a
    // second time.
    QPointer<Dialog::DialogEditRadio> dialog = new Dialog::DialogEditRadio(p_page);
    const int result = dialog->exec();
    if (!dialog)
        return false;
    delete dialog;
    return result == 1;
}

void toastFavoriteFailed(QWidget *p_page)
{
    if (p_page->isVisible())
        ToastMsg::show(p_page, QString(),
                       QCoreApplication::translate("RadioPage", "Unable to change the favourite channel."));
}

} // namespace RadioPage
