#include "widget/mylistsortbar.h"

#include "widget/bugschoosefilteropt.h"
#include "widget/filterwidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const int SORTBAR_HEIGHT = 70;
const int SORTBAR_RIGHT = 77;
const QPoint SORTBAR_BOX_POS(30, 130);
} // namespace

MyListSortBar::MyListSortBar(QWidget *p_page, QVBoxLayout *p_box, const QString &p_sortTitle,
                             const QList<bugs::FilterOptData> &p_options)
    : QObject(p_page), page(p_page), sortTitle(p_sortTitle), list_filterOpt(p_options)
{
    filterWidget = new FilterWidget();
    connect(filterWidget, &FilterWidget::signal_clickedFilter, this, &MyListSortBar::slot_filterClicked);
    auto *widget_forFilter = new QWidget();
    widget_forFilter->setObjectName("widget_forFilter");
    widget_forFilter->setStyleSheet("#widget_forFilter { background-color:#171717; }");
    widget_forFilter->setContentsMargins(0, 0, 0, 0);
    widget_forFilter->setFixedHeight(SORTBAR_HEIGHT);
    auto *hl_filter = new QHBoxLayout(widget_forFilter);
    hl_filter->setSpacing(0);
    hl_filter->setContentsMargins(0, 0, 0, 0);
    hl_filter->addWidget(filterWidget, 0, Qt::AlignLeft | Qt::AlignVCenter);
    hl_filter->addStretch();
    hl_filter->addSpacing(SORTBAR_RIGHT);
    p_box->addWidget(widget_forFilter);

    chooseFilterOpt = new bugs::BugsChooseFilterOpt(p_page);
    connect(chooseFilterOpt, &bugs::BugsChooseFilterOpt::signal_clicked_filterOpt, this,
            &MyListSortBar::slot_chooseFilterOption);
    chooseFilterOpt->hideFilterOpt();
    p_page->installEventFilter(this);
    selectOption(list_filterOpt.value(0));
}

void MyListSortBar::reset()
{
    chooseFilterOpt->hideFilterOpt();
    selectOption(list_filterOpt.value(0));
}

bool MyListSortBar::isFirstSelected() const
{
    return !list_filterOpt.isEmpty() && selected_filterCode.toInt() == list_filterOpt.first().opt_code.toInt();
}

bool MyListSortBar::eventFilter(QObject *p_watched, QEvent *p_event)
{
    if (p_watched == page && p_event->type() == QEvent::Resize)
        chooseFilterOpt->setFixedSize(page->size());
    return QObject::eventFilter(p_watched, p_event);
}

void MyListSortBar::selectOption(const bugs::FilterOptData &p_option)
{
    selected_filterCode = p_option.opt_code;
    filterWidget->clearFilter();
    filterWidget->addFilter(p_option.opt_code.toString(), p_option.opt_name);
}

void MyListSortBar::slot_filterClicked()
{
    if (chooseFilterOpt->isVisible()) {
        chooseFilterOpt->hideFilterOpt();
        return;
    }
    chooseFilterOpt->clearFilterOpt();
    chooseFilterOpt->addFilterOptColumn(sortTitle, list_filterOpt, selected_filterCode);
    chooseFilterOpt->raise();
    chooseFilterOpt->showFilterOpt(SORTBAR_BOX_POS, page->size());
}

void MyListSortBar::slot_chooseFilterOption(QVariant p_code, QString p_name)
{
    if (p_code.toInt() == selected_filterCode.toInt())
        return;
    selectOption(bugs::FilterOptData{p_code, p_name});
    emit signal_sortChanged();
}
