#include "tidal/abstracttidalmylistall.h"

#include "widget/bugschoosefilteropt.h"
#include "widget/filterwidget.h"
#include "widget/flowlayout.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tidal {

namespace {
const int MYLIST_FILTER_BAR_HEIGHT = 70;
const int MYLIST_FILTER_BAR_RIGHT = 77;
const QPoint MYLIST_FILTER_BOX_POS(30, 130);
const int MYLIST_FLOW_HSPACING = 0;
const int MYLIST_FLOW_VSPACING = 20;
} // namespace

AbstractTidalMyListAll::AbstractTidalMyListAll(const QString &p_title, const QString &p_sortTitle,
                                               ContainerKind p_kind, QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
    , sortTitle(p_sortTitle)
    , list_filterOpt(getList_filterOptData())
{
    addMainTitle(p_title);

    filterWidget = new FilterWidget();
    connect(filterWidget, &FilterWidget::signal_clickedFilter, this, &AbstractTidalMyListAll::slot_filterClicked);
    auto *widget_forFilter = new QWidget();
    widget_forFilter->setObjectName("widget_forFilter");
    widget_forFilter->setStyleSheet("#widget_forFilter { background-color:#171717; }");
    widget_forFilter->setContentsMargins(0, 0, 0, 0);
    widget_forFilter->setFixedHeight(MYLIST_FILTER_BAR_HEIGHT);
    auto *hl_filter = new QHBoxLayout(widget_forFilter);
    hl_filter->setSpacing(0);
    hl_filter->setContentsMargins(0, 0, 0, 0);
    hl_filter->addWidget(filterWidget, 0, Qt::AlignLeft | Qt::AlignVCenter);
    hl_filter->addStretch();
    hl_filter->addSpacing(MYLIST_FILTER_BAR_RIGHT);
    box_mainTitle->addWidget(widget_forFilter);
    addTitleUnderline();
    selectOption(list_filterOpt.first());

    if (p_kind == Tiles)
        flowLayout_items = addFlowLayout(MYLIST_FLOW_HSPACING, MYLIST_FLOW_VSPACING);

    fillViewportByWheelPaging();
    chooseFilterOpt = new bugs::BugsChooseFilterOpt(this);
    connect(chooseFilterOpt, &bugs::BugsChooseFilterOpt::signal_clicked_filterOpt, this,
            &AbstractTidalMyListAll::slot_chooseFilterOption);
    chooseFilterOpt->hideFilterOpt();
}

void AbstractTidalMyListAll::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    chooseFilterOpt->hideFilterOpt();
    selectOption(list_filterOpt.first());
    restart();
}

void AbstractTidalMyListAll::selectOption(const bugs::FilterOptData &p_option)
{
    selected_filterCode = p_option.opt_code;
    filterWidget->clearFilter();
    filterWidget->addFilter(p_option.opt_code.toString(), p_option.opt_name);
}

void AbstractTidalMyListAll::restart()
{
    beginNewLoad();
    initAll();
    if (scrollArea)
        scrollArea->verticalScrollBar()->setValue(0);
    request_nextPage();
}

void AbstractTidalMyListAll::initAll()
{
    clearHeld();
    flagReqMore = false;
    flag_lastPage = false;
    if (flowLayout_items)
        UiUtil::clearLayout(flowLayout_items);
}

void AbstractTidalMyListAll::resizeEvent(QResizeEvent *event)
{
    AbstractTidalSubWidget::resizeEvent(event);
    chooseFilterOpt->setFixedSize(size());
}

void AbstractTidalMyListAll::proc_wheelEvent_down()
{
    request_nextPage();
}

void AbstractTidalMyListAll::request_nextPage()
{
    if (flagReqMore || flag_lastPage)
        return;
    flagReqMore = true;
    requestPage(newLoadClient(), selectedOrder(), selectedDirection(), PAGE_SIZE, countHeld());
}

bool AbstractTidalMyListAll::notePageArrived(bool p_lastPage)
{
    if (!isReplyOfCurrentLoad(sender()))
        return false;
    // A failed page comes as an empty last page: paging stops there.
    flag_lastPage = p_lastPage;
    flagReqMore = false;
    return true;
}

ProcCommon::DataOrderOption AbstractTidalMyListAll::selectedOrder() const
{
    return selected_filterCode.toInt() == ProcCommon::DATE ? ProcCommon::DATE : ProcCommon::NAME;
}

ProcCommon::DataOrderDirection AbstractTidalMyListAll::selectedDirection() const
{
    return selectedOrder() == ProcCommon::DATE ? ProcCommon::DESC : ProcCommon::ASC;
}

void AbstractTidalMyListAll::showItemWidget(int p_index, int p_section)
{
    if (!flowLayout_items)
        return;
    for (int i = 0; i < flowLayout_items->count(); ++i) {
        QWidget *item = flowLayout_items->itemAt(i)->widget();
        if (item && item->property("section").toInt() == p_section && item->property("index").toInt() == p_index
            && item->property("index").isValid()) {
            item->show();
            return;
        }
    }
}

void AbstractTidalMyListAll::proc_preDelete(PreDeleteInfo p_info)
{
    if (p_info.section == section_deletable)
        hideItemWidget(flowLayout_items, p_info.index, section_deletable);
}

void AbstractTidalMyListAll::proc_deleteDone(PreDeleteInfo p_info, bool p_flagSuccess)
{
    if (p_flagSuccess || p_info.section != section_deletable)
        return;
    showItemWidget(p_info.index, section_deletable);
    showToastMsg(tr("The playlist could not be deleted."));
}

void AbstractTidalMyListAll::slot_filterClicked()
{
    if (chooseFilterOpt->isVisible()) {
        chooseFilterOpt->hideFilterOpt();
        return;
    }
    chooseFilterOpt->clearFilterOpt();
    chooseFilterOpt->addFilterOptColumn(sortTitle, list_filterOpt, selected_filterCode);
    chooseFilterOpt->showFilterOpt(MYLIST_FILTER_BOX_POS, size());
}

void AbstractTidalMyListAll::slot_chooseFilterOption(QVariant p_code, QString p_name)
{
    if (p_code.toInt() == selected_filterCode.toInt())
        return;
    selectOption(bugs::FilterOptData{p_code, p_name});
    restart();
}

} // namespace tidal
