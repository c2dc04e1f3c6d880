/*
 * Lays out the explore page once in the constructor and fills it on each visit with whatever is
 * still lacking. The genre and mood buttons come from lists held by ProcCommon, while the
 * suggested tracks and albums are requested and arrive later in the slot_applyResult slots. The
 * loads member decides per section whether a request is due and is told how each one ended.
 * Buttons carry an index or code as a property, which the click slots turn into a page move. Tiles
 * and track rows carry a section and an index, which lead back into list_album and list_track.
 */
#include "tidal/tidalexplore.h"

#include "core/constants.h"
#include "tidal/proccommon.h"
#include "widget/delegate/tidaltrackdelegate.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tidal {

namespace {
// Button ids and section ids are separate number ranges that overlap: 2 is the tracks button but
// the albums section. Don't pass one where the other is expected.
const int EXPLORE_BTN_GENRES_ALL = 1;
const int EXPLORE_BTN_TRACKS = 2;
const int EXPLORE_BTN_ALBUMS = 3;
const int EXPLORE_SECTION_TRACKS = 1;
const int EXPLORE_SECTION_ALBUMS = 2;
const int EXPLORE_TRACK_OPTIONS = 5;
const int EXPLORE_TRACK_LIST_HEIGHT = 350;
const int EXPLORE_TRACKS_LIMIT = 5;
const int EXPLORE_ALBUMS_LIMIT = 10;
const int EXPLORE_ENTRY_HEIGHT = 70;
const char *const EXPLORE_PATH_TRACKS = "featured/recommended/tracks";
const char *const EXPLORE_PATH_ALBUMS = "featured/recommended/albums";
const char *const EXPLORE_PROP_IDX = "idx";
const char *const EXPLORE_PROP_CODE = "code";

} // namespace

TidalExplore::TidalExplore(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    addSubTitleRow(tr("Genres"), tr("View as List"), EXPLORE_BTN_GENRES_ALL);
    flow_genres = addChoiceFlow();
    // This row has no side text, and its id 0 matches no branch in slot_clickBtn_subTitle_side.
    addSubTitleRow(tr("Moods & Activities"), QString(), 0);
    flow_moods = addChoiceFlow();

    // The last argument is the position of the target page in the codes list of
    // slot_clickBtn_specificPart, so both must keep the same order.
    addEntryRow(":/images/tidal/tidal-new-ico.png", "NEW", 0);
    addEntryRow(":/images/tidal/tidal-top-ico.png", "TOP", 1);
    addEntryRow(":/images/tidal/tidal-rising-ico.png", "TIDAL Rising", 2);
    addSpacing_contents();

    addSubTitleRow(tr("Suggested New Tracks"), tr("View All"), EXPLORE_BTN_TRACKS);
    // The delegate carries the section id, which slot_clickedItemTrack_inList reads back from the
    // sender when a row is clicked.
    auto *delegate = new TidalTrackDelegate(EXPLORE_SECTION_TRACKS, EXPLORE_TRACK_OPTIONS, this);
    connect(delegate, &AbstractTidalTrackDelegate::clicked, this, &TidalExplore::slot_clickedItemTrack_inList);
    listWidget_track = addListWidget(delegate);
    listWidget_track->setFixedHeight(EXPLORE_TRACK_LIST_HEIGHT);

    addSubTitleRow(tr("Suggested New Album"), tr("View All"), EXPLORE_BTN_ALBUMS);
    hl_albums = addHorizontalScroll_forAlbum();
}

FlowLayout *TidalExplore::addChoiceFlow()
{
    // The flow layout sits in a host widget of its own. Margins are set on that widget, and it is
    // the widget that goes into the page.
    FlowLayout *flow = createFlowLayout(20, 20);
    flow->parentWidget()->setContentsMargins(0, 10, 33, 0);
    box_contents->addWidget(flow->parentWidget());
    addSpacing_contents();
    return flow;
}

void TidalExplore::addEntryRow(const QString &p_icon, const QString &p_text, int p_code)
{
    auto *button = new QPushButton();
    button->setFixedHeight(EXPLORE_ENTRY_HEIGHT);
    button->setCursor(Qt::PointingHandCursor);
    // The labels on the button are transparent so that the hover colour shows across the whole row
    // and not just around them.
    button->setStyleSheet("QLabel{ background-color:transparent; } QPushButton:hover { background-color:#4d4d4d; } ");
    button->setProperty(EXPLORE_PROP_CODE, p_code);
    auto *hl = new QHBoxLayout(button);
    hl->setContentsMargins(10, 16, 10, 9);
    hl->setSpacing(0);
    hl->addWidget(UiUtil::createImageLabel(p_icon, nullptr));
    hl->addSpacing(30);
    auto *text = new QLabel(p_text);
    text->setStyleSheet("font-size:18px; color:#FFFFFF;");
    hl->addWidget(text, 1, Qt::AlignLeft | Qt::AlignVCenter);
    connect(button, &QPushButton::clicked, this, &TidalExplore::slot_clickBtn_specificPart);

    // The separator is a sibling below the button, not a child, so the hover colour doesn't cover
    // it and clicks on it do nothing.
    auto *line = new QWidget();
    line->setFixedHeight(1);
    line->setStyleSheet("background-color:#333333;");

    auto *box = new QVBoxLayout();
    box->setContentsMargins(0, 0, 30, 0);
    box->setSpacing(0);
    box->addWidget(button);
    box->addWidget(line);
    box_contents->addLayout(box);
}

// Takes the list as a count and an entry function, so that one loop serves genres and moods. It
// only adds buttons and never removes old ones, so the caller must not run it again after it
// returned true.
bool TidalExplore::buildChoiceButtons(FlowLayout *p_flow, int p_count, ProcCommon::GenreMoodInfo (*p_entry)(int),
                                      const char *p_slot)
{
    for (int i = 0; i < p_count; ++i) {
        auto *button = new QPushButton;
        OutsideText::setButtonText(button, p_entry(i).name);
        button->setStyleSheet(getStyle_roundButton());
        FocusRingStyle::setShapeRadius(button, 20);
        // Only the index is stored, not the name or path. The click slot looks the entry up again,
        // so the shared list must still hold the same entry at that position.
        button->setProperty(EXPLORE_PROP_IDX, i);
        button->setCursor(Qt::PointingHandCursor);
        // The slot arrives as a string made by SLOT(), which needs the string form of connect. A
        // misspelt or undeclared slot then shows up only as a warning at run time, not as a
        // compile error.
        connect(button, SIGNAL(clicked()), this, p_slot);
        p_flow->addWidget(button);
    }
    // With an empty list this is false, the caller's flag stays unset and the next visit tries
    // again.
    return p_count > 0;
}

void TidalExplore::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    if (!flagGenresBuilt)
        flagGenresBuilt = buildChoiceButtons(flow_genres, ProcCommon::getCount_listGenre(), &ProcCommon::getGenreInfo,
                                             SLOT(slot_clickBtn_choseDetailGenre()));
    if (!flagMoodsBuilt)
        flagMoodsBuilt = buildChoiceButtons(flow_moods, ProcCommon::getCount_listMood(), &ProcCommon::getMoodInfo,
                                            SLOT(slot_clickBtn_choseDetailMood()));

    // Both calls are made before the test. Written inside one condition, a short circuit could
    // skip the second begin() and leave that section unasked on this visit.
    const bool albums = loads.begin(EXPLORE_SECTION_ALBUMS);
    const bool tracks = loads.begin(EXPLORE_SECTION_TRACKS);
    if (!albums && !tracks)
        return;
    // One client serves both requests. Each result signal is connected only when its section is
    // being loaded, and before the request goes out, so that no answer can be missed.
    auto *proc = new ProcCommon(this);
    if (albums) {
        // Data and tiles are emptied together, because a tile finds its album by index. A section
        // that isn't due keeps its content.
        list_album.clear();
        UiUtil::clearLayout(hl_albums);
        connect(proc, &ProcCommon::completeReq_list_albums, this, &TidalExplore::slot_applyResult_albums);
        proc->request_list_albums(EXPLORE_PATH_ALBUMS, EXPLORE_ALBUMS_LIMIT, 0);
    }
    if (tracks) {
        list_track.clear();
        jsonArr_tracks = QJsonArray();
        listWidget_track->clear();
        connect(proc, &ProcCommon::completeReq_list_tracks, this, &TidalExplore::slot_applyResult_tracks);
        proc->request_list_tracks(EXPLORE_PATH_TRACKS, EXPLORE_TRACKS_LIMIT, 0);
    }
}

void TidalExplore::slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr, bool)
{
    // An empty answer counts as not loaded, so begin() can let the section be asked for again on a
    // later visit.
    loads.finish(EXPLORE_SECTION_TRACKS, !p_list.isEmpty());
    // The raw array is replaced while the parsed list is appended to. They stay in step because
    // setActivePage empties both before each request, and one row index is used with both.
    jsonArr_tracks = p_jsonArr;
    list_track.append(p_list);
    fillTrackListWidget(p_list, listWidget_track, 0, EXPLORE_SECTION_TRACKS, true);
}

void TidalExplore::slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray, bool)
{
    loads.finish(EXPLORE_SECTION_ALBUMS, !p_list.isEmpty());
    list_album.append(p_list);
    createList_itemAlbum(p_list, AbstractItem::Square_200x200, hl_albums, 0, EXPLORE_SECTION_ALBUMS);
}

void TidalExplore::slot_clickBtn_choseDetailGenre()
{
    // Outside a signal there is no sender, and the index becomes -1.
    const int idx = sender() ? sender()->property(EXPLORE_PROP_IDX).toInt() : -1;
    const ProcCommon::GenreMoodInfo genre = ProcCommon::getGenreInfo(idx);
    movePage_namedPath(PAGECODE_T_EXPLORE_GENRES_MAIN, genre.name, genre.path);
}

void TidalExplore::slot_clickBtn_choseDetailMood()
{
    const int idx = sender() ? sender()->property(EXPLORE_PROP_IDX).toInt() : -1;
    const ProcCommon::GenreMoodInfo mood = ProcCommon::getMoodInfo(idx);
    movePage_namedPath(PAGECODE_T_EXPLORE_MOODS_MAIN, mood.name, mood.path);
}

void TidalExplore::slot_clickBtn_specificPart()
{
    static const QStringList codes{PAGECODE_T_EXPLORE_NEW_MAIN, PAGECODE_T_EXPLORE_TOP_MAIN,
                                   PAGECODE_T_EXPLORE_RISING_MAIN};
    const int code = sender() ? sender()->property(EXPLORE_PROP_CODE).toInt() : -1;
    // The range check keeps a stray code from indexing past the list: 0 to 2 open a page, while -1
    // or 3 does nothing.
    if (code >= 0 && code < codes.size())
        emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, codes.at(code)}});
}

void TidalExplore::slot_clickBtn_subTitle_side(int btnId)
{
    if (btnId == EXPLORE_BTN_GENRES_ALL)
        emit signal_clickedMovePage(QJsonObject{{KEY_PAGE_CODE, PAGECODE_T_EXPLORE_GENRES_ALL}});
    else if (btnId == EXPLORE_BTN_TRACKS)
        movePage_trackAllView({EXPLORE_PATH_TRACKS, "Suggested"});
    else if (btnId == EXPLORE_BTN_ALBUMS)
        movePage_albumAllView({EXPLORE_PATH_ALBUMS, "Suggested Album for You"});
}

void TidalExplore::slot_thumbnailDownloaded_fotListWidget_track()
{
    applyThumbnail_forTrackList(sender(), listWidget_track, list_track);
}

void TidalExplore::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    // The slot is shared by all the album tiles, so the sender tells which one was clicked. A call
    // from anything else fails the cast and is ignored.
    if (auto *tile = qobject_cast<AbstractItem *>(sender()))
        proc_clickedItemAlbum(list_album, p_clickMode, tile->getIndex(), tile->section());
}

void TidalExplore::slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    if (auto *delegate = qobject_cast<AbstractTidalTrackDelegate *>(sender()))
        proc_clickedItemTrack_inList(list_track, jsonArr_tracks, p_clickMode, p_index, delegate->getSection());
}

void TidalExplore::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    // The index alone is ambiguous, since row 0 exists in both lists. The section picks the list
    // it belongs to.
    if (p_section == EXPLORE_SECTION_ALBUMS)
        proc_optMorePopup_album(list_album, p_index, p_clickMode);
    else if (p_section == EXPLORE_SECTION_TRACKS)
        proc_optMorePopup_track(list_track, jsonArr_tracks, p_index, p_clickMode);
}

} // namespace tidal
