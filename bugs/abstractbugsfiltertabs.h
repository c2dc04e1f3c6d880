#pragma once
// The frame of the Bugs pages that show segment tabs under a filter bar
// (the chart, new-music and liked-music pages): a title, the bar with the
// chip of the filter in force and the tabs, one scroll area per tab in a
// stack, and the option overlay. Each tab loads its list 30 at a time as
// the wheel turns. Every activation and every filter change empties all
// tabs and loads the current one from its first page; a reply of an
// earlier load, filter or body is dropped.
//
// A tab's section is its index + 1.
#include "bugs/abstractbugssubwidget.h"
#include "core/stalereplyguard.h"

#include <QStringList>
#include <QVector>

#include <functional>

class FilterWidget;
class FlowLayout;
class QAbstractItemDelegate;
class QScrollArea;
class QStackedWidget;
class SegmentTabWidget;

namespace bugs {

class BugsChooseFilterOpt;

class AbstractBugsFilterTabs : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    static const int PAGE_SIZE = 30;

    AbstractBugsFilterTabs(const QString &p_title, const QStringList &p_tabNames, QWidget *parent = nullptr);

    // No page-level scroll area to bring back to the top.
    void setActivePage() override;
    void setActivePage_bugs() override;

    int currentTab() const { return curr_tab; }

protected slots:
    virtual void slot_filterClicked() = 0;
    virtual void slot_chooseFilterOption(QVariant selected_filterCode, QString selected_filterName) = 0;
    void slot_segmentTag_clicked(int clickedIndex);

protected:
    // ---- what a page adds -------------------------------------------------
    // The filter a new body starts with.
    virtual void resetFilter() = 0;
    virtual int heldCount(int p_section) const = 0;
    // Sends page p_page (from 1) of the tab's list on p_client.
    virtual void sendPage(ProcBugsAPI *p_client, int p_section, int p_page) = 0;
    // Empties the records and rows of every tab (the tiles go with clearAll).
    virtual void clearRecords() = 0;

    // ---- building, from the page's setUIControl -----------------------------
    // The title, the bar with one chip, an empty stack and the hidden overlay.
    void setUIControl_tabsFrame(const QString &p_chipKey, const QString &p_chipText);
    // The next tab: rows of p_delegate, under a "Play all" bar when asked.
    QListWidget *addListTab(QAbstractItemDelegate *p_delegate, bool p_flagPlayAll, int p_topMargin = 0);
    // The next tab: tiles in a flow (0 across, 20 down), under a "Play all"
    // bar when asked.
    FlowLayout *addTileTab(bool p_flagPlayAll);

    // ---- loading ------------------------------------------------------------
    // Asks for the tab's next page, unless one is on its way or the last came.
    void requestPage(int p_section);
    // True for the reply the tab waits for (the sender's); it ends the
    // tab's loading and keeps the last-page flag.
    bool takeReply(int p_section, bool p_flagLastPage);
    FlowLayout *tabFlow(int p_section) const;
    void proc_wheelEvent_down() override;

    // ---- the filter ---------------------------------------------------------
    // A shown overlay hides; otherwise it is emptied, filled by p_fill and
    // shown over the page.
    void toggleFilterOverlay(const std::function<void(BugsChooseFilterOpt *)> &p_fill);
    // A new choice: its chip alone, every tab emptied, the current one
    // from its top and its first page.
    void reloadForFilter(const QString &p_chipKey, const QString &p_chipText);

    void resizeEvent(QResizeEvent *event) override;

private:
    struct Tab {
        bool flagReqRunning = false;
        bool flagLastPage = false;
        StaleReplyGuard guard;
        QScrollArea *scrollArea = nullptr;
        FlowLayout *flow = nullptr;
    };
    void clearAll();
    void showTab(int p_tab);
    void addTab(QWidget *p_inner, FlowLayout *p_flow);

    const QString title;
    const QStringList tabNames;
    int curr_tab = -1;
    QVector<Tab> tabs;

    FilterWidget *filterWidget = nullptr;
    SegmentTabWidget *segmentTab = nullptr;
    QStackedWidget *stackedTabs = nullptr;
    QPointer<BugsChooseFilterOpt> chooseFilterOpt;
};

} // namespace bugs
