/*
 * Fills a scrolling page with two strips of album tiles and a wrapped block of theme buttons.
 * setUIControl builds the empty body and resets the request state; setActivePage_bugs then asks
 * for whatever is not already waiting. A reply is first checked against the present body, then
 * finds its row by the section number its client was made with. Tiles and popups carry the same
 * number, so rowOf leads a click or a favorite change back to the right list. Requests clear and
 * refill the layouts made by setUIControl, so that has to run first.
 */
#include "bugs/bugsexplore.h"

#include "bugs/convertdata.h"
#include "bugs/datacommon_bugs.h"
#include "bugs/procbugsapi.h"
#include "core/constants.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace bugs {

namespace {
const int EXPLORE_SECTION_POPULAR = 1;
const int EXPLORE_SECTION_LATEST = 2;
const int EXPLORE_SECTION_THEMES = 3;
const int EXPLORE_ROW_SIZE = 10;
const int EXPLORE_THEME_SPACING = 20;
const char *EXPLORE_PROP_IDX = "idx";
} // namespace

BugsExplore::BugsExplore(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

void BugsExplore::setActivePage_bugs()
{
    if (!passLoginGate())
        return;
    // Latest, popular, then the themes.
    if (!row_latest.flagReq)
        requestRow(EXPLORE_SECTION_LATEST);
    if (!row_popular.flagReq)
        requestRow(EXPLORE_SECTION_POPULAR);
    if (!flagReq_themes)
        requestThemes();
}

// The theme section gives null as well, since it has buttons and no PDRow. Callers that receive
// the number from a sender or a popup test for null.
BugsExplore::PDRow *BugsExplore::rowOf(int p_section)
{
    if (p_section == EXPLORE_SECTION_POPULAR)
        return &row_popular;
    if (p_section == EXPLORE_SECTION_LATEST)
        return &row_latest;
    return nullptr;
}

// Accepts only section 1 or 2, because the result of rowOf is used unchecked. List and tiles are
// emptied together, as a tile's index is later used to look up the list.
void BugsExplore::requestRow(int p_section)
{
    PDRow *row = rowOf(p_section);
    row->flagReq = true;
    row->list.clear();
    UiUtil::clearLayout(row->layout);
    ProcBugsAPI *proc = newBugsClient(p_section);
    connect(proc, &ProcBugsAPI::completeReq_list_pd_albums, this, &BugsExplore::slot_applyResult_pd_albums);
    proc->request_getList_pdAlbums(EXPLORE_ROW_SIZE, 0,
                                   p_section == EXPLORE_SECTION_POPULAR ? ProcBugsAPI::BugsPDAlbum_Sort::Popular
                                                                        : ProcBugsAPI::BugsPDAlbum_Sort::Recent,
                                   QString());
}

void BugsExplore::requestThemes()
{
    // Raised before the shortcut below, where the slot lowers it again at once, so the next
    // activation can rebuild the buttons.
    flagReq_themes = true;
    if (!DataCommon_Bugs::instance()->list_theme.isEmpty()) {
        slot_list_theme_setDone();
        return;
    }
    ProcBugsAPI *proc = newBugsClient(EXPLORE_SECTION_THEMES);
    connect(proc, &ProcBugsAPI::completeReq_list_theme_setDone, this, [this, proc] {
        // The slot is also called directly, with no client behind it, so the test for an outdated
        // reply stands here and not in the slot.
        if (isReplyForBody(proc))
            slot_list_theme_setDone();
    });
    // A failed list is asked for again at the next activation.
    connect(proc, &ProcBugsAPI::failedReq_list_theme, this, [this, proc] {
        if (isReplyForBody(proc))
            flagReq_themes = false;
    });
    proc->request_getList_themes();
}

void BugsExplore::setUIControl()
{
    // Replies of an earlier body are dropped: nothing waits any more.
    row_popular = PDRow();
    // A fresh PDRow drops the list and the old layout pointer too. Its flag must fall, or a row
    // whose reply was dropped would be skipped at later activations.
    row_latest = PDRow();
    flagReq_themes = false;

    addSubTitleRow(tr("Popular Music PD Album"), tr("View All"), EXPLORE_SECTION_POPULAR);
    row_popular.layout = addHorizontalScroll_forPlaylist();
    addSubTitleRow(tr("Latest Music PD Album"), tr("View All"), EXPLORE_SECTION_LATEST);
    row_latest.layout = addHorizontalScroll_forPlaylist();
    addSubTitleRow(tr("Genre/Theme"), tr("View All"), EXPLORE_SECTION_THEMES);
    flow_themes = addFlowLayout(EXPLORE_THEME_SPACING, EXPLORE_THEME_SPACING);
    flow_themes->setSizeConstraint(QLayout::SetMinimumSize);
}

void BugsExplore::slot_applyResult_pd_albums(QList<bugs::PD_AlbumItemData> list_pd_album, bool)
{
    if (!isReplyForBody(sender()))
        return;
    const int section = sectionOf(sender());
    PDRow *row = rowOf(section);
    if (!row)
        return;
    row->flagReq = false;
    // requestRow emptied the row, so the reply starts at index 0: ten albums become entries and
    // tiles 0 to 9.
    row->list.append(list_pd_album);
    fillTiles_pdAlbums(list_pd_album, tidal::AbstractItem::Square_200x200, row->layout, 0, section);
}

void BugsExplore::slot_list_theme_setDone()
{
    flagReq_themes = false;
    // This runs again at later activations, which would otherwise add a second set of buttons.
    UiUtil::clearLayout(flow_themes);
    const QList<FilterOptData> &themes = DataCommon_Bugs::instance()->list_theme;
    for (int i = 0; i < themes.size(); ++i) {
        auto *button = new QPushButton;
        OutsideText::setButtonText(button, themes.at(i).opt_name);
        button->setStyleSheet(getStyle_roundButton());
        FocusRingStyle::setShapeRadius(button, 20);
        // Stores the position in the shared list, not the theme: the third button carries 2, which
        // slot_clicked_themeButton reads back.
        button->setProperty(EXPLORE_PROP_IDX, i);
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, &BugsExplore::slot_clicked_themeButton);
        flow_themes->addWidget(button);
    }
}

void BugsExplore::slot_clicked_themeButton()
{
    if (sender())
        movePage_theme(sender()->property(EXPLORE_PROP_IDX).toInt());
}

void BugsExplore::movePage_theme(int p_idx)
{
    const QList<FilterOptData> &themes = DataCommon_Bugs::instance()->list_theme;
    // The list is shared and may differ from the one the buttons were made from, and "View All"
    // passes 0 even when no theme is loaded. A negative result stops before at(), which needs a
    // valid index.
    if (checkIndex(themes.size(), p_idx) < 0)
        return;
    movePage_withData(ConvertData::getObjectJson_filterOptData(themes.at(p_idx)), PAGECODE_BUGS_EXPLORE_CHOOSE_THEME);
}

void BugsExplore::slot_clickBtn_subTitle_side(int btnId)
{
    // The sort names match the orders requestRow asks for, so the full view opens in the order of
    // its strip.
    PageInfo_PDAlbumAllView info;
    if (btnId == EXPLORE_SECTION_POPULAR) {
        info.sortOpt = "Popular";
        info.mainTitle = tr("Popular Music PD Album");
        movePage_pdAlbumAllView(info);
    } else if (btnId == EXPLORE_SECTION_LATEST) {
        info.sortOpt = "Recent";
        info.mainTitle = tr("Latest Music PD Album");
        movePage_pdAlbumAllView(info);
    } else if (btnId == EXPLORE_SECTION_THEMES) {
        movePage_theme(0);
    }
}

void BugsExplore::slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<tidal::AbstractItem *>(sender());
    // A sender that is no tile gives a null row, so the tile pointer is not used below. Tile 3 of
    // section 2 acts on entry 3 of row_latest.
    PDRow *row = tile ? rowOf(tile->section()) : nullptr;
    if (row)
        proc_clickedItemPD_Album(row->list, p_clickMode, tile->getIndex(), tile->section());
}

void BugsExplore::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (PDRow *row = rowOf(p_section))
        proc_optMorePopup_pdAlbum(row->list, p_index, p_clickMode);
}

void BugsExplore::updateFavorite_pd_album(const ItemPositionData &p_position)
{
    if (PDRow *row = rowOf(p_position.section))
        applyLike_pdAlbum(row->list, p_position);
}

} // namespace bugs
