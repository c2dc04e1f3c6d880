/*
 * Runs the tabs of a filtered page, each with its own loading flags and reply guard. A page first
 * calls setUIControl_tabsFrame, then adds its tabs in the order of their names, because the stack
 * index, the index in tabs and the section less one must agree. Activation, a tab change, the
 * wheel and a new filter all lead to requestPage, which has the page send the request. The page's
 * reply slot then asks takeReply before it adds anything.
 */
#include "bugs/abstractbugsfiltertabs.h"

#include "bugs/procbugsapi.h"
#include "widget/bugschoosefilteropt.h"
#include "widget/filterwidget.h"
#include "widget/flowlayout.h"
#include "widget/segmenttabwidget.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace bugs {

namespace {
const int FILTERTABS_BAR_HEIGHT = 70;
const QPoint FILTERTABS_BOX_POS(30, 130);
const QSize FILTERTABS_TAB_BUTTON(125, 40);
const int FILTERTABS_TAB_FONT_PX = 18; // the tabs' own style
const int FILTERTABS_TAB_PADDING = 44;  // 20 each side and the border

// The tabs' common size: wide enough for the longest name.
QSize filterTabsButtonSize(const QFont &p_font, const QStringList &p_names)
{
    QFont font = p_font;
    font.setPixelSize(FILTERTABS_TAB_FONT_PX);
    const QFontMetrics metrics(font);
    // The usual width is the minimum: a name 60 px wide needs 104 and keeps 125, one of 100 px
    // widens every tab to 144.
    int width = FILTERTABS_TAB_BUTTON.width();
    for (const QString &name : p_names)
        width = qMax(width, metrics.horizontalAdvance(name) + FILTERTABS_TAB_PADDING);
    return QSize(width, FILTERTABS_TAB_BUTTON.height());
}
} // namespace

AbstractBugsFilterTabs::AbstractBugsFilterTabs(const QString &p_title, const QStringList &p_tabNames,
                                               QWidget *parent)
    : AbstractBugsSubWidget(NoneScroll, parent), title(p_title), tabNames(p_tabNames)
{
    box_contents->setContentsMargins(33, 0, 0, 0);
}

void AbstractBugsFilterTabs::setActivePage()
{
    setActivePage_bugs();
}

void AbstractBugsFilterTabs::setActivePage_bugs()
{
    // Read before the gate, which can build the body or take it away.
    const bool flagWasBuilt = flagUiBuilt;
    if (!passLoginGate()) {
        // The title and bar went with the body; the overlay is the page's child.
        if (flagWasBuilt)
            delete chooseFilterOpt;
        return;
    }
    // Only a new body goes back to the starting filter, to agree with the chip it was built with.
    // A body that stayed keeps the user's choice.
    if (!flagWasBuilt)
        resetFilter();
    clearAll();
    chooseFilterOpt->hideFilterOpt();
    // showTab ignores the tab already current, so without this a second activation on the first
    // tab would empty it and request nothing.
    curr_tab = -1;
    segmentTab->setSelectedIndex(0);
    showTab(0);
}

void AbstractBugsFilterTabs::setUIControl_tabsFrame(const QString &p_chipKey, const QString &p_chipText)
{
    // Entries of an earlier body hold pointers to widgets that went with it.
    tabs.clear();
    addMainTitle(title);

    auto *bar = new QWidget();
    bar->setObjectName("widget_forFilter");
    bar->setStyleSheet("#widget_forFilter { background-color:#171717; }");
    bar->setFixedHeight(FILTERTABS_BAR_HEIGHT);
    auto *hl_bar = new QHBoxLayout(bar);
    hl_bar->setContentsMargins(0, 0, 0, 0);
    hl_bar->setSpacing(0);
    filterWidget = new FilterWidget();
    filterWidget->addFilter(p_chipKey, p_chipText);
    connect(filterWidget, &FilterWidget::signal_clickedFilter, this, &AbstractBugsFilterTabs::slot_filterClicked);
    hl_bar->addWidget(filterWidget);
    hl_bar->addStretch(1);
    segmentTab = new SegmentTabWidget();
    segmentTab->setTabNames(tabNames);
    segmentTab->setSelectedIndex(0);
    segmentTab->setButtonSize(filterTabsButtonSize(font(), tabNames));
    connect(segmentTab, &SegmentTabWidget::signal_clicked, this, &AbstractBugsFilterTabs::slot_segmentTag_clicked);
    hl_bar->addWidget(segmentTab);
    hl_bar->addSpacing(77);
    box_mainTitle->addWidget(bar);
    addTitleUnderline();

    stackedTabs = new QStackedWidget();
    stackedTabs->setContentsMargins(0, 0, 0, 0);
    stackedTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    box_contents->addWidget(stackedTabs, 1);

    // A child of the page, not of the body, so it can cover the title and bar as well. The
    // QPointer turns null when the overlay is deleted, which the resize and toggle code test for.
    chooseFilterOpt = new BugsChooseFilterOpt(BugsChooseFilterOpt::Small, this);
    connect(chooseFilterOpt, &BugsChooseFilterOpt::signal_clicked_filterOpt, this,
            &AbstractBugsFilterTabs::slot_chooseFilterOption);
    chooseFilterOpt->hideFilterOpt();
}

// Appends to the stack and to tabs together, which keeps their indexes equal. Call it once for
// each tab name.
void AbstractBugsFilterTabs::addTab(QWidget *p_inner, FlowLayout *p_flow)
{
    VerticalScrollArea *area = createVerticalScrollArea();
    area->setWidget(p_inner);
    stackedTabs->addWidget(area);
    Tab tab;
    tab.scrollArea = area;
    tab.flow = p_flow;
    tabs.append(tab);
}

namespace {
QVBoxLayout *filterTabsColumn(QWidget *p_page, int p_topMargin, int p_bottomMargin)
{
    auto *column = new QVBoxLayout(p_page);
    column->setContentsMargins(0, p_topMargin, 0, p_bottomMargin);
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop);
    return column;
}
} // namespace

QListWidget *AbstractBugsFilterTabs::addListTab(QAbstractItemDelegate *p_delegate, bool p_flagPlayAll,
                                                int p_topMargin)
{
    auto *page = new QWidget();
    QVBoxLayout *column = filterTabsColumn(page, p_topMargin, 30);
    if (p_flagPlayAll)
        column->addWidget(createPlayAllShuffleBar(true, false), 0, Qt::AlignLeft);
    QListWidget *list = createListWidget(p_delegate);
    column->addWidget(list);
    // With no flow recorded, clearAll leaves this tab's rows to the page's clearRecords.
    addTab(page, nullptr);
    return list;
}

FlowLayout *AbstractBugsFilterTabs::addTileTab(bool p_flagPlayAll)
{
    FlowLayout *flow = createFlowLayout(0, 20);
    if (!p_flagPlayAll) {
        // Without a bar the flow's own widget is the scrolled content; with one, that widget goes
        // into a column below the bar.
        addTab(flow->parentWidget(), flow);
        return flow;
    }
    auto *page = new QWidget();
    QVBoxLayout *column = filterTabsColumn(page, 0, 0);
    column->addWidget(createPlayAllShuffleBar(true, false), 0, Qt::AlignLeft);
    column->addWidget(flow->parentWidget());
    addTab(page, flow);
    return flow;
}

void AbstractBugsFilterTabs::resizeEvent(QResizeEvent *event)
{
    AbstractBugsSubWidget::resizeEvent(event);
    // A resize can arrive before the body exists or after the overlay was deleted.
    if (chooseFilterOpt && flagUiBuilt)
        chooseFilterOpt->setFixedSize(size());
}

void AbstractBugsFilterTabs::clearAll()
{
    for (Tab &tab : tabs) {
        // Resetting this flag and dropping the guard belong together: the flag alone would let a
        // late reply mix old items into the new list, the guard alone would leave the tab waiting
        // for a reply it refuses.
        tab.flagReqRunning = false;
        tab.flagLastPage = false;
        tab.guard.dropAll();
        if (tab.flow)
            UiUtil::clearLayout(tab.flow);
    }
    clearRecords();
}

void AbstractBugsFilterTabs::showTab(int p_tab)
{
    if (p_tab == curr_tab || p_tab < 0 || p_tab >= tabs.size())
        return;
    curr_tab = p_tab;
    stackedTabs->setCurrentIndex(p_tab);
    // A tab that holds items is shown as it was left. One whose last page came back empty is asked
    // for again here, but its last-page flag stops the request.
    if (heldCount(p_tab + 1) == 0)
        requestPage(p_tab + 1);
}

void AbstractBugsFilterTabs::requestPage(int p_section)
{
    if (!flagUiBuilt || p_section < 1 || p_section > tabs.size())
        return;
    Tab &tab = tabs[p_section - 1];
    if (tab.flagReqRunning || tab.flagLastPage)
        return;
    tab.flagReqRunning = true;
    ProcBugsAPI *proc = newBugsClient(p_section);
    // Tagged before sending, so the reply can be recognised. The guard is the tab's own, so loads
    // of different tabs can run side by side.
    tab.guard.tag(proc);
    // Nothing held asks for page 1, 60 items held ask for page 3. The count must therefore grow
    // only by replies that takeReply accepted.
    sendPage(proc, p_section, heldCount(p_section) / PAGE_SIZE + 1);
}

// Call it directly from the slot connected to the client, as it relies on sender(), and add the
// items only when it returns true. A refused reply leaves the flags alone, because a newer request
// may be running.
bool AbstractBugsFilterTabs::takeReply(int p_section, bool p_flagLastPage)
{
    QObject *proc = sender();
    if (!isReplyForBody(proc) || sectionOf(proc) != p_section || p_section < 1 || p_section > tabs.size())
        return false;
    Tab &tab = tabs[p_section - 1];
    // Of an earlier activation or filter: the tab has moved on.
    if (!tab.guard.isCurrent(proc))
        return false;
    tab.flagReqRunning = false;
    tab.flagLastPage = p_flagLastPage;
    return true;
}

FlowLayout *AbstractBugsFilterTabs::tabFlow(int p_section) const
{
    return p_section >= 1 && p_section <= tabs.size() ? tabs.at(p_section - 1).flow : nullptr;
}

void AbstractBugsFilterTabs::proc_wheelEvent_down()
{
    if (flagUiBuilt && curr_tab >= 0)
        requestPage(curr_tab + 1);
}

void AbstractBugsFilterTabs::slot_segmentTag_clicked(int clickedIndex)
{
    showTab(clickedIndex);
}

void AbstractBugsFilterTabs::toggleFilterOverlay(const std::function<void(BugsChooseFilterOpt *)> &p_fill)
{
    if (!chooseFilterOpt)
        return;
    // The same click opens and closes the overlay. It is refilled at each opening, so p_fill can
    // mark the filter then in force.
    if (chooseFilterOpt->isVisible()) {
        chooseFilterOpt->hideFilterOpt();
        return;
    }
    chooseFilterOpt->clearFilterOpt();
    p_fill(chooseFilterOpt);
    chooseFilterOpt->showFilterOpt(FILTERTABS_BOX_POS, size());
}

// The caller stores the new filter first, since the request sent from here reads it through
// sendPage. The other tabs are only emptied; showTab loads them when they are next chosen.
void AbstractBugsFilterTabs::reloadForFilter(const QString &p_chipKey, const QString &p_chipText)
{
    filterWidget->clearFilter();
    filterWidget->addFilter(p_chipKey, p_chipText);
    clearAll();
    // No tab is current before the first activation, which does its own loading.
    if (curr_tab < 0)
        return;
    tabs[curr_tab].scrollArea->verticalScrollBar()->setValue(0);
    requestPage(curr_tab + 1);
}

} // namespace bugs
