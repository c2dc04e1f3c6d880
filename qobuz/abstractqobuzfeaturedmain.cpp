/*
 * Loads and shows the featured album sections from one table that ties a section number to its
 * button id, request type, item limit and target page. addSections builds the widgets and has to
 * run before loadSections, which starts a new load, empties widgets and records and sends one
 * request per section. The replies meet in applySection, which drops outdated ones, stores the
 * records and builds tiles or rows from them. Clicks and menu choices come back with a section and
 * an index into those stored lists, so records and widgets must change together.
 */
#include "qobuz/abstractqobuzfeaturedmain.h"

#include "qobuz/proccommon.h"
#include "qobuz/qobuzalbumdelegate.h"
#include "core/filedownloader.h"
#include "qobuz/convertdata.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QListWidget>

namespace qobuz {

namespace {

// One featured section. Both section and btnId serve as lookup keys, see featuredBy.
struct FeaturedSection {
    int section;
    int btnId;
    const char *title;
    const char *type;
    int limit;
    const char *pageCode;
};

// The order here is the order on the page. The titles stay source text, marked for translation
// under the class's own context, and are translated by tr() in addSections.
const FeaturedSection FEATURED_SECTIONS[] = {
    {AbstractQobuzFeaturedMain::Section_Classic, 2, QT_TRANSLATE_NOOP("qobuz::AbstractQobuzFeaturedMain", "Classic"),
     "universal-classic", 10, "Q_CLASSIC_ALL_LIST_VIEW"},
    {AbstractQobuzFeaturedMain::Section_StillTrending, 3,
     QT_TRANSLATE_NOOP("qobuz::AbstractQobuzFeaturedMain", "Still trending"), "recent-releases", 10,
     "Q_STILL_TRENDING_ALL_LIST_VIEW"},
    {AbstractQobuzFeaturedMain::Section_PressAwards, 4,
     QT_TRANSLATE_NOOP("qobuz::AbstractQobuzFeaturedMain", "Press awards"), "press-awards", 10,
     "Q_PRESS_AWARDS_ALL_LIST_VIEW"},
    {AbstractQobuzFeaturedMain::Section_TopRelease, 5,
     QT_TRANSLATE_NOOP("qobuz::AbstractQobuzFeaturedMain", "Top release"), "most-streamed", 5,
     "Q_TOP_RELEASE_ALL_LIST_VIEW"},
};
const char *const FEATURED_PATH = "/album/getFeatured";
// Rows with the add-to-playlist button and no favourite button.
const int FEATURED_ROW_OPTIONS = 4;

// Finds a row by one of its two keys; the caller passes -1, which no row uses, for the other. The
// number ranges overlap, so a real value for both could match the wrong row: section 2 is "Still
// trending", but button 2 belongs to "Classic".
const FeaturedSection *featuredBy(int p_section, int p_btnId)
{
    for (const FeaturedSection &s : FEATURED_SECTIONS)
        if (s.section == p_section || s.btnId == p_btnId)
            return &s;
    return nullptr;
}

} // namespace

AbstractQobuzFeaturedMain::AbstractQobuzFeaturedMain(bool p_flagRetryEmpty, QWidget *parent)
    : AbstractQobuzSubWidget(VerticalScroll, parent), flagRetryEmpty(p_flagRetryEmpty)
{
}

void AbstractQobuzFeaturedMain::addSections(bool p_flagStillTrending)
{
    for (const FeaturedSection &s : FEATURED_SECTIONS) {
        // The skipped section keeps a null row layout, and applySection takes that as the sign
        // that the page does not have it.
        if (s.section == Section_StillTrending && !p_flagStillTrending)
            continue;
        addSubTitleRow(tr(s.title), tr("View All"), s.btnId);
        if (s.section == Section_Classic)
            hl_classic = addHorizontalScroll_forAlbum();
        else if (s.section == Section_StillTrending)
            hl_stillTrending = addHorizontalScroll_forAlbum();
        else if (s.section == Section_PressAwards)
            hl_pressAwards = addHorizontalScroll_forAlbum();
    }
    // "Top release" is last in the table and gets just its title row in the loop, so the list
    // added here lands directly below that title.
    auto *delegate = new QobuzAlbumDelegate(Section_TopRelease, FEATURED_ROW_OPTIONS, this);
    connect(delegate, &tidal::AbstractTidalTrackDelegate::clicked, this,
            &AbstractQobuzFeaturedMain::slot_clickedItemAlbum_inList);
    listWidget_topRelease = addListWidget(delegate);
    // Room for the 5 albums asked for, at 70 pixels a row, until the reply arrives; filling the
    // list then sets the height again, for example to 210 for 3 albums.
    listWidget_topRelease->setFixedHeight(topReleaseListHeight);
}

void AbstractQobuzFeaturedMain::loadSections(int p_genreId)
{
    // Comes first, so that replies to the previous genre's requests are already outdated when the
    // sections are emptied.
    beginNewLoad();
    genreId = p_genreId;
    // A new load starts with a full set of retries.
    retries = SectionRetries();
    for (QHBoxLayout *row : {hl_classic, hl_stillTrending, hl_pressAwards})
        if (row)
            UiUtil::clearLayout(row);
    if (listWidget_topRelease)
        listWidget_topRelease->clear();
    // All four are requested even if "Still trending" has no row; its reply is then ignored.
    for (int section : {Section_Classic, Section_StillTrending, Section_PressAwards, Section_TopRelease}) {
        listOf(section)->clear();
        requestSection(section);
    }
}

// Also run again by a retry. p_section must be one of the table's sections, because the row found
// is used unchecked.
void AbstractQobuzFeaturedMain::requestSection(int p_section)
{
    const FeaturedSection *s = featuredBy(p_section, -1);
    ProcCommon *proc = newLoadClient();
    // The completion signal does not say which section it answers, so a slot per section supplies
    // the number.
    switch (p_section) {
    case Section_Classic:
        connect(proc, &ProcCommon::completeReq_list_albums, this, &AbstractQobuzFeaturedMain::slot_applyResult_classic);
        break;
    case Section_StillTrending:
        connect(proc, &ProcCommon::completeReq_list_albums, this,
                &AbstractQobuzFeaturedMain::slot_applyResult_stillTrending);
        break;
    case Section_PressAwards:
        connect(proc, &ProcCommon::completeReq_list_albums, this,
                &AbstractQobuzFeaturedMain::slot_applyResult_pressAwards);
        break;
    default:
        connect(proc, &ProcCommon::completeReq_list_albums, this,
                &AbstractQobuzFeaturedMain::slot_applyResult_topRelease);
        break;
    }
    proc->request_getList_albums(FEATURED_PATH, s->type, genreId, s->limit, 0);
}

// The default branch stands for "Top release", so an unknown number would also get that list.
QList<AlbumItemData> *AbstractQobuzFeaturedMain::listOf(int p_section)
{
    switch (p_section) {
    case Section_Classic:
        return &list_classic;
    case Section_StillTrending:
        return &list_stillTrending;
    case Section_PressAwards:
        return &list_pressAwards;
    default:
        return &list_topRelease;
    }
}

void AbstractQobuzFeaturedMain::applySection(int p_section, const QList<AlbumItemData> &p_list)
{
    // sender() is still the request's client here, because the result slots call this method
    // directly.
    if (!isReplyOfCurrentLoad(sender()))
        return;
    // Stays null for "Top release", which has a list widget instead of a tile row.
    QLayout *row = p_section == Section_Classic        ? hl_classic
                   : p_section == Section_StillTrending ? hl_stillTrending
                   : p_section == Section_PressAwards   ? hl_pressAwards
                                                        : nullptr;
    // A page without this section ignores its reply.
    if (p_section != Section_TopRelease && !row)
        return;
    // With retries on, an empty reply shows nothing while another attempt is due; once retryLater
    // refuses, the empty list is passed on to be shown. With retries off, the section stays as
    // loadSections left it.
    if (p_list.isEmpty()) {
        if (flagRetryEmpty && retries.retryLater(this, p_section, [this, p_section] { requestSection(p_section); }))
            return;
        if (!flagRetryEmpty)
            return;
    }
    *listOf(p_section) = p_list;
    if (row)
        createItems_album(p_list, tidal::AbstractItem::Square_200x200, row, 0, p_section);
    else
        fillListWidget_albums(p_list, listWidget_topRelease, 0, p_section, true);
}

void AbstractQobuzFeaturedMain::slot_applyResult_classic(QList<qobuz::AlbumItemData> p_list, QJsonArray, bool)
{
    applySection(Section_Classic, p_list);
}

void AbstractQobuzFeaturedMain::slot_applyResult_stillTrending(QList<qobuz::AlbumItemData> p_list, QJsonArray, bool)
{
    applySection(Section_StillTrending, p_list);
}

void AbstractQobuzFeaturedMain::slot_applyResult_pressAwards(QList<qobuz::AlbumItemData> p_list, QJsonArray, bool)
{
    applySection(Section_PressAwards, p_list);
}

void AbstractQobuzFeaturedMain::slot_applyResult_topRelease(QList<qobuz::AlbumItemData> p_list, QJsonArray, bool)
{
    applySection(Section_TopRelease, p_list);
}

// The button id comes from addSubTitleRow; an id outside the table does nothing. The target page
// gets the genre of the latest load and the untranslated title.
void AbstractQobuzFeaturedMain::slot_clickBtn_subTitle_side(int p_btnId)
{
    const FeaturedSection *s = featuredBy(-1, p_btnId);
    if (!s)
        return;
    PageInfo_AlbumAllView page;
    page.api_subPath = FEATURED_PATH;
    page.pathTitle = s->title;
    page.type = s->type;
    page.genre_id = genreId;
    movePage_withData(ConvertData::getObjectJson_pageInfo_albumAllView(page), s->pageCode);
}

void AbstractQobuzFeaturedMain::slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode)
{
    auto *tile = qobject_cast<tidal::AbstractItem *>(sender());
    // "Top release" clicks come through the list's delegate, with a row index, in
    // slot_clickedItemAlbum_inList.
    if (!tile || tile->section() == Section_TopRelease)
        return;
    // The tiles were numbered from 0 within their section, so the index fits that section's list.
    proc_clicked_itemAlbum(*listOf(tile->section()), p_clickMode, tile->getIndex(), tile->section());
}

void AbstractQobuzFeaturedMain::slot_clickedItemAlbum_inList(int p_index,
                                                             tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode)
{
    proc_clicked_albumInList(list_topRelease, p_clickMode, p_index, Section_TopRelease);
}

void AbstractQobuzFeaturedMain::slot_thumbnailDownloaded_fotListWidget_track()
{
    applyThumbnail_albumList(qobject_cast<FileDownloader *>(sender()), listWidget_topRelease, list_topRelease);
}

void AbstractQobuzFeaturedMain::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index,
                                                              int p_section)
{
    // The range test relies on the section values running from 1 to 4 without a gap; a menu opened
    // for another section is ignored.
    if (p_section >= Section_Classic && p_section <= Section_TopRelease)
        proc_optMore_albumInList(*listOf(p_section), p_index, p_clickMode);
}

} // namespace qobuz
