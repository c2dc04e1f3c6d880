#include "bugs/abstractbugsmusictabs.h"

#include "bugs/bugstrackdelegate.h"
#include "bugs/convertdata.h"
#include "bugs/datacommon_bugs.h"
#include "bugs/procbugsapi.h"
#include "core/jsonutil.h"
#include "widget/bugschoosefilteropt.h"
#include "widget/filterwidget.h"
#include "widget/flowlayout.h"
#include "widget/segmenttabwidget.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace bugs {

namespace {
const int TABS_SECTION_TRACK = 1;
const int TABS_SECTION_ALBUM = 2;
const int TABS_SECTION_VIDEO = 3;
const int TABS_PAGE_SIZE = 30;
const int TABS_DEFAULT_GENRE = 20151; // all genres, when no genre list came
const int TABS_FILTER_BAR_HEIGHT = 70;
const QPoint TABS_FILTER_BOX_POS(30, 130);

ConvertGenreCode_BugsAPI::ContentType tabsContentType(int p_section)
{
    switch (p_section) {
    case TABS_SECTION_ALBUM:
        return ConvertGenreCode_BugsAPI::ContentType::album;
    case TABS_SECTION_VIDEO:
        return ConvertGenreCode_BugsAPI::ContentType::mv;
    default:
        return ConvertGenreCode_BugsAPI::ContentType::track;
    }
}
} // namespace

AbstractBugsMusicTabs::AbstractBugsMusicTabs(const Design &p_design, QWidget *parent)
    : AbstractBugsSubWidget(NoneScroll, parent), design(p_design)
{
    box_contents->setContentsMargins(33, 0, 0, 0);
    titleBaseCount = box_mainTitle->count();
}

void AbstractBugsMusicTabs::setActivePage()
{
    setActivePage_bugs();
}

void AbstractBugsMusicTabs::setActivePage_bugs()
{
    const bool flagWasBuilt = flagUiBuilt;
    if (!passLoginGate()) {
        if (flagWasBuilt)
            removeTitleRows();
        return;
    }
    if (!flagWasBuilt) {
        const QList<FilterOptData> &genres = DataCommon_Bugs::instance()->list_genre_all;
        selected_genreCode = genres.isEmpty() ? QVariant(TABS_DEFAULT_GENRE) : genres.first().opt_code;
    }
    clearAll();
    chooseFilterOpt->hideFilterOpt();
    curr_tab = -1;
    segmentTab->setSelectedIndex(0);
    showTab(0);
}

void AbstractBugsMusicTabs::removeTitleRows()
{
    while (box_mainTitle->count() > titleBaseCount) {
        QLayoutItem *item = box_mainTitle->takeAt(titleBaseCount);
        delete item->widget();
        delete item;
    }
    delete chooseFilterOpt;
}

void AbstractBugsMusicTabs::setUIControl()
{
    removeTitleRows();
    addMainTitle(design.title);

    auto *bar = new QWidget();
    bar->setObjectName("widget_forFilter");
    bar->setStyleSheet("#widget_forFilter { background-color:#171717; }");
    bar->setFixedHeight(TABS_FILTER_BAR_HEIGHT);
    auto *hl_bar = new QHBoxLayout(bar);
    hl_bar->setContentsMargins(0, 0, 0, 0);
    hl_bar->setSpacing(0);
    filterWidget = new FilterWidget();
    filterWidget->addFilter("all", design.firstChipText);
    connect(filterWidget, &FilterWidget::signal_clickedFilter, this, &AbstractBugsMusicTabs::slot_filterClicked);
    hl_bar->addWidget(filterWidget);
    hl_bar->addStretch(1);
    segmentTab = new SegmentTabWidget();
    segmentTab->setTabNames({tr("track"), tr("album"), tr("video")});
    segmentTab->setSelectedIndex(0);
    segmentTab->setButtonSize(QSize(125, 40));
    connect(segmentTab, &SegmentTabWidget::signal_clicked, this, &AbstractBugsMusicTabs::slot_segmentTag_clicked);
    hl_bar->addWidget(segmentTab);
    hl_bar->addSpacing(77);
    box_mainTitle->addWidget(bar);
    addTitleUnderline();

    stackedTabs = new QStackedWidget();
    stackedTabs->setContentsMargins(0, 0, 0, 0);
    stackedTabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    box_contents->addWidget(stackedTabs, 1);

    // Tracks: "Play all" above the rows.
    auto *trackPage = new QWidget();
    auto *vl_track = new QVBoxLayout(trackPage);
    vl_track->setContentsMargins(0, design.trackTabTopMargin, 0, 30);
    vl_track->setSpacing(0);
    vl_track->setAlignment(Qt::AlignTop);
    vl_track->addWidget(createPlayAllShuffleBar(true, false), 0, Qt::AlignLeft);
    delegate_track = new BugsTrackDelegate(TABS_SECTION_TRACK, design.trackDelegateFlags, this);
    connect(delegate_track, &BugsTrackDelegate::clicked, this, &AbstractBugsMusicTabs::slot_clickedItemTrack_inList);
    listWidget_track = createListWidget(delegate_track);
    vl_track->addWidget(listWidget_track);
    stackedTabs->addWidget(createTabPage(trackPage));
    tabs[0].scrollArea = qobject_cast<QScrollArea *>(stackedTabs->widget(0));

    // Albums.
    tabs[1].flow = createFlowLayout(0, 20);
    stackedTabs->addWidget(createTabPage(tabs[1].flow->parentWidget()));
    tabs[1].scrollArea = qobject_cast<QScrollArea *>(stackedTabs->widget(1));

    // Videos: "Play all" above the tiles.
    auto *videoPage = new QWidget();
    auto *vl_video = new QVBoxLayout(videoPage);
    vl_video->setContentsMargins(0, 0, 0, 0);
    vl_video->setSpacing(0);
    vl_video->setAlignment(Qt::AlignTop);
    vl_video->addWidget(createPlayAllShuffleBar(true, false), 0, Qt::AlignLeft);
    tabs[2].flow = createFlowLayout(0, 20);
    vl_video->addWidget(tabs[2].flow->parentWidget());
    stackedTabs->addWidget(createTabPage(videoPage));
    tabs[2].scrollArea = qobject_cast<QScrollArea *>(stackedTabs->widget(2));

    chooseFilterOpt = new BugsChooseFilterOpt(BugsChooseFilterOpt::Small, this);
    connect(chooseFilterOpt, &BugsChooseFilterOpt::signal_clicked_filterOpt, this,
            &AbstractBugsMusicTabs::slot_chooseFilterOption);
    chooseFilterOpt->hideFilterOpt();
}

QWidget *AbstractBugsMusicTabs::createTabPage(QWidget *p_inner)
{
    VerticalScrollArea *area = createVerticalScrollArea();
    area->setWidget(p_inner);
    return area;
}

void AbstractBugsMusicTabs::resizeEvent(QResizeEvent *event)
{
    AbstractBugsSubWidget::resizeEvent(event);
    if (chooseFilterOpt && flagUiBuilt)
        chooseFilterOpt->setFixedSize(size());
}

void AbstractBugsMusicTabs::clearAll()
{
    list_track.clear();
    jsonArr_tracks = QJsonArray();
    list_album.clear();
    list_video.clear();
    jsonArr_videos = QJsonArray();
    for (Tab &tab : tabs) {
        tab.flagReqRunning = false;
        tab.flagLastPage = false;
        tab.guard.dropAll();
        if (tab.flow)
            UiUtil::clearLayout(tab.flow);
    }
    listWidget_track->clear();
    listWidget_track->setFixedHeight(0);
}

int AbstractBugsMusicTabs::heldCount(int p_section) const
{
    switch (p_section) {
    case TABS_SECTION_TRACK:
        return list_track.size();
    case TABS_SECTION_ALBUM:
        return list_album.size();
    default:
        return list_video.size();
    }
}

void AbstractBugsMusicTabs::showTab(int p_tab)
{
    if (p_tab == curr_tab || p_tab < 0 || p_tab > 2)
        return;
    curr_tab = p_tab;
    stackedTabs->setCurrentIndex(p_tab);
    if (heldCount(p_tab + 1) == 0)
        requestPage(p_tab + 1);
}

void AbstractBugsMusicTabs::requestPage(int p_section)
{
    Tab &tab = tabs[p_section - 1];
    if (tab.flagReqRunning || tab.flagLastPage)
        return;
    tab.flagReqRunning = true;
    const int page = heldCount(p_section) / TABS_PAGE_SIZE + 1;
    const QString subPath = design.subPath(tabsContentType(p_section), selected_genreCode);
    ProcBugsAPI *proc = newBugsClient(p_section);
    tab.guard.tag(proc);
    switch (p_section) {
    case TABS_SECTION_TRACK:
        connect(proc, &ProcBugsAPI::completeReq_list_tracks, this, &AbstractBugsMusicTabs::slot_applyResult_tracks);
        proc->request_getList_tracks(subPath, TABS_PAGE_SIZE, page);
        break;
    case TABS_SECTION_ALBUM:
        connect(proc, &ProcBugsAPI::completeReq_list_albums, this, &AbstractBugsMusicTabs::slot_applyResult_albums);
        proc->request_getList_albums(subPath, TABS_PAGE_SIZE, page);
        break;
    default:
        connect(proc, &ProcBugsAPI::completeReq_list_videos, this, &AbstractBugsMusicTabs::slot_applyResult_videos);
        proc->request_getList_videos(subPath, TABS_PAGE_SIZE, page);
        break;
    }
}

AbstractBugsMusicTabs::Tab *AbstractBugsMusicTabs::tabOfReply(int p_section)
{
    QObject *proc = sender();
    if (!isReplyForBody(proc) || sectionOf(proc) != p_section)
        return nullptr;
    Tab *tab = &tabs[p_section - 1];
    // Of an earlier activation or genre: the tab has moved on.
    return tab->guard.isCurrent(proc) ? tab : nullptr;
}

void AbstractBugsMusicTabs::slot_applyResult_tracks(QList<bugs::TrackItemData> p_list, QJsonArray p_jsonArr,
                                                    bool flag_lastPage)
{
    Tab *tab = tabOfReply(TABS_SECTION_TRACK);
    if (!tab)
        return;
    tab->flagReqRunning = false;
    tab->flagLastPage = flag_lastPage;
    const int start = list_track.size();
    JsonUtil::appendArray(jsonArr_tracks, p_jsonArr);
    list_track.append(p_list);
    fillListWidget_tracks(p_list, listWidget_track, start, TABS_SECTION_TRACK, true);
}

void AbstractBugsMusicTabs::slot_applyResult_albums(QList<bugs::AlbumItemData> p_list, bool flag_lastPage)
{
    Tab *tab = tabOfReply(TABS_SECTION_ALBUM);
    if (!tab)
        return;
    tab->flagReqRunning = false;
    tab->flagLastPage = flag_lastPage;
    const int start = list_album.size();
    list_album.append(p_list);
    fillTiles_albums(p_list, tidal::AbstractItem::Square_186x186, tab->flow, start, TABS_SECTION_ALBUM);
}

void AbstractBugsMusicTabs::slot_applyResult_videos(QList<bugs::VideoItemData> p_list, QJsonArray p_jsonArr,
                                                    bool flag_lastPage)
{
    Tab *tab = tabOfReply(TABS_SECTION_VIDEO);
    if (!tab)
        return;
    tab->flagReqRunning = false;
    tab->flagLastPage = flag_lastPage;
    const int start = list_video.size();
    JsonUtil::appendArray(jsonArr_videos, p_jsonArr);
    list_video.append(p_list);
    fillTiles_videos(p_list, tidal::AbstractItem::Ractangle_251x139, tab->flow, start, TABS_SECTION_VIDEO);
}

void AbstractBugsMusicTabs::proc_wheelEvent_down()
{
    if (flagUiBuilt && curr_tab >= 0)
        requestPage(curr_tab + 1);
}

void AbstractBugsMusicTabs::slot_segmentTag_clicked(int clickedIndex)
{
    showTab(clickedIndex);
}

void AbstractBugsMusicTabs::slot_filterClicked()
{
    if (chooseFilterOpt->isVisible()) {
        chooseFilterOpt->hideFilterOpt();
        return;
    }
    const DataCommon_Bugs *common = DataCommon_Bugs::instance();
    chooseFilterOpt->clearFilterOpt();
    chooseFilterOpt->addFilterOptColumn(tr("All"), common->list_genre_all, selected_genreCode);
    chooseFilterOpt->addFilterOptColumn(tr("K-POP"), common->list_genre_kpop, selected_genreCode);
    chooseFilterOpt->addFilterOptColumn(tr("POP"), common->list_genre_pop, selected_genreCode);
    chooseFilterOpt->addFilterOptColumn(tr("Others"), common->list_genre_etc, selected_genreCode);
    chooseFilterOpt->showFilterOpt(TABS_FILTER_BOX_POS, size());
}

void AbstractBugsMusicTabs::slot_chooseFilterOption(QVariant selected_filterCode, QString selected_filterName)
{
    if (selected_filterCode.toInt() == selected_genreCode.toInt())
        return;
    selected_genreCode = selected_filterCode;
    filterWidget->clearFilter();
    filterWidget->addFilter(selected_filterCode.toString(), selected_filterName);
    clearAll();
    if (QScrollArea *area = tabs[curr_tab].scrollArea)
        area->verticalScrollBar()->setValue(0);
    requestPage(curr_tab + 1);
}

void AbstractBugsMusicTabs::slot_clickedItemTrack_inList(int p_index,
                                                         tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    auto *delegate = qobject_cast<tidal::AbstractTidalTrackDelegate *>(sender());
    if (delegate && delegate->getSection() == TABS_SECTION_TRACK)
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, TABS_SECTION_TRACK);
}

void AbstractBugsMusicTabs::slot_thumbnailDownloaded_fotListWidget_delegate()
{
    if (flagUiBuilt && sectionOf(sender()) == TABS_SECTION_TRACK)
        setListWidgetThumbnail_fromDownloader(sender(), listWidget_track, list_track);
    else if (sender())
        sender()->deleteLater();
}

void AbstractBugsMusicTabs::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void AbstractBugsMusicTabs::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    if (auto *tile = qobject_cast<tidal::AbstractItem *>(sender()))
        proc_clickedItemVideo(list_video, jsonArr_videos, p_clickMode, tile->getIndex(), tile->section());
}

void AbstractBugsMusicTabs::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                          int p_section)
{
    if (p_section == TABS_SECTION_TRACK)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
    else if (p_section == TABS_SECTION_ALBUM)
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
    else if (p_section == TABS_SECTION_VIDEO)
        proc_optMorePopup_video(list_video, jsonArr_videos, p_index, p_clickMode);
}

void AbstractBugsMusicTabs::slot_btnClicked_playAll()
{
    if (curr_tab == 0)
        proc_playAll_tracks(jsonArr_tracks, false);
    else if (curr_tab == 2)
        proc_playAll_videos(jsonArr_videos, false);
}

void AbstractBugsMusicTabs::slot_btnClicked_playShuffle()
{
    if (curr_tab == 0)
        proc_playAll_tracks(jsonArr_tracks, true);
}

void AbstractBugsMusicTabs::updateFavorite_track(const ItemPositionData &p_position)
{
    if (p_position.section == TABS_SECTION_TRACK)
        applyLike_track(list_track, listWidget_track, p_position);
}

void AbstractBugsMusicTabs::updateFavorite_album(const ItemPositionData &p_position)
{
    if (p_position.section == TABS_SECTION_ALBUM)
        applyLike_album(list_album, p_position);
}

} // namespace bugs
