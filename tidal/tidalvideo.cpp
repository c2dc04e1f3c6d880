/*
 * Fills two rows of video tiles, each from its own request, and routes clicks back to the list
 * behind the row. A section number ties the steps together: it keys the load state, travels on the
 * request object, and comes back from buttons, tiles and menus to choose between the two lists.
 * Each list and its layout are emptied and filled together, because a tile knows its video only by
 * index.
 */
#include "tidal/tidalvideo.h"

#include "tidal/proccommon.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>

namespace tidal {

namespace {
// Both numbers must differ from each other and from 0, which stands for an unknown section when a
// result arrives.
const int VIDEO_SECTION_NEW = 1;
const int VIDEO_SECTION_TOP = 2;
const int VIDEO_ROW_LIMIT = 10;
const char *const VIDEO_PATH_NEW = "featured/new/videos";
const char *const VIDEO_PATH_TOP = "featured/top/videos";
const char *const VIDEO_TITLE_NEW = "New Music Video";
const char *const VIDEO_TITLE_TOP = "Top Music Video";
const char *const VIDEO_PROP_SECTION = "section";
} // namespace

TidalVideo::TidalVideo(QWidget *parent)
    : AbstractTidalSubWidget(VerticalScroll, parent)
{
    addSubTitleRow(VIDEO_TITLE_NEW, tr("View All"), VIDEO_SECTION_NEW);
    hl_new = addHorizontalScroll_forVideo();
    addSubTitleRow(VIDEO_TITLE_TOP, tr("View All"), VIDEO_SECTION_TOP);
    hl_top = addHorizontalScroll_forVideo();
}

void TidalVideo::setActivePage()
{
    AbstractTidalSubWidget::setActivePage();
    if (loads.begin(VIDEO_SECTION_NEW)) {
        // List and tiles go together, since new tiles are numbered from 0 again and must match the
        // list's positions.
        list_new.clear();
        UiUtil::clearLayout(hl_new);
        requestRow(VIDEO_SECTION_NEW, VIDEO_PATH_NEW);
    }
    if (loads.begin(VIDEO_SECTION_TOP)) {
        list_top.clear();
        UiUtil::clearLayout(hl_top);
        requestRow(VIDEO_SECTION_TOP, VIDEO_PATH_TOP);
    }
}

void TidalVideo::requestRow(int p_section, const char *p_path)
{
    auto *proc = new ProcCommon(this);
    // The result signal carries no section, and both rows may be waiting at once, so the request
    // object itself remembers which row it serves.
    proc->setProperty(VIDEO_PROP_SECTION, p_section);
    connect(proc, &ProcCommon::completeReq_list_videos, this, &TidalVideo::slot_applyResult_videos);
    proc->request_list_videos(p_path, VIDEO_ROW_LIMIT, 0);
}

void TidalVideo::slot_applyResult_videos(QList<tidal::VideoItemData> p_list, bool)
{
    // Without a sender or the property this gives 0, which matches neither branch, so the result
    // is dropped.
    const int section = sender() ? sender()->property(VIDEO_PROP_SECTION).toInt() : 0;
    if (section == VIDEO_SECTION_NEW) {
        loads.finish(section, !p_list.isEmpty());
        list_new.append(p_list);
        createList_itemVideo(p_list, AbstractItem::Ractangle_340x188, hl_new, 0, section);
    } else if (section == VIDEO_SECTION_TOP) {
        // Cuts a longer answer to the row's limit: 14 videos become 10, while 6 stay 6.
        const QList<VideoItemData> top = p_list.mid(0, VIDEO_ROW_LIMIT);
        loads.finish(section, !top.isEmpty());
        list_top.append(top);
        createList_itemVideo(top, AbstractItem::Ractangle_340x188, hl_top, 0, section);
    }
}

void TidalVideo::slot_clickBtn_subTitle_side(int btnId)
{
    if (btnId == VIDEO_SECTION_NEW)
        movePage_videoAllView({VIDEO_PATH_NEW, tr("New Music Video")});
    else if (btnId == VIDEO_SECTION_TOP)
        movePage_videoAllView({VIDEO_PATH_TOP, tr("Top Music Video")});
}

void TidalVideo::slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<AbstractItem *>(sender());
    if (!tile)
        return;
    // The index counts within one row, so the section has to pick the list first.
    proc_clickedItemVideo(tile->section() == VIDEO_SECTION_NEW ? list_new : list_top, p_clickMode, tile->getIndex(),
                          tile->section());
}

void TidalVideo::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section)
{
    if (p_section == VIDEO_SECTION_NEW)
        proc_optMorePopup_video(list_new, p_index, p_clickMode);
    else if (p_section == VIDEO_SECTION_TOP)
        proc_optMorePopup_video(list_top, p_index, p_clickMode);
}

void TidalVideo::slot_acceptedDialogLogin()
{
    AbstractTidalSubWidget::slot_acceptedDialogLogin();
    // Runs the same check as a visit, so only rows that the load state lets through are requested.
    setActivePage();
}

} // namespace tidal
