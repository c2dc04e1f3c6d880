/*
 * Shows a popup for one item with a cover, titles, an optional star row and a menu whose entries
 * depend on the item's mode. setMenuData stores the item, starts the favourite lookup where one
 * applies, then fills the header and rebuilds the menu; showPopup_atCursor places and shows the
 * result. A chosen entry is not carried out here but emitted as signal_menuClicked with the index
 * and section the host passed in. Ratings and favourite ids arrive later through slots, which
 * update the star row and the favourite entries.
 */
#include "playback/optmorepopup.h"

#include "core/filedownloader.h"
#include "core/jsonutil.h"
#include "playback/optmorefavoriteids.h"
#include "playback/popuputil.h"
#include "widget/outsidetext.h"
#include "widget/procstardata.h"
#include "widget/starpointwidget.h"
#include "widget/translucencyutil.h"
#include "widget/uiutil.h"

#include <QAction>
#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The popup stays this far inside the main window's right and bottom edges.
const int WINDOW_MARGIN = 10;

// Steps of a menu: one entry, or one of the three groups.
enum Step { Step_AlbumQueue = -1, Step_TrackQueue = -2, Step_FavoritePair = -3 };

// The list order is the order on screen. Steps share one int list with ClickMode values, so no
// ClickMode may take -1, -2 or -3. A mode not named here gives an empty menu.
QList<int> menuSteps(OptMorePopup::PopupMenuMode p_mode)
{
    using M = OptMorePopup;
    const int play = M::Play_RightNow;
    switch (p_mode) {
    case M::Tidal_Album:
        return {play, Step_AlbumQueue, M::Add_MyCollection, Step_FavoritePair, M::Go_Artist};
    case M::Tidal_Track:
    case M::Qobuz_Track:
        return {play, Step_TrackQueue, M::Add_MyCollection, Step_FavoritePair, M::Go_Album, M::Go_Artist};
    case M::Tidal_Playlist:
        return {play, Step_AlbumQueue, M::Add_MyCollection, Step_FavoritePair};
    case M::Tidal_Playlist_Created:
        return {play, Step_AlbumQueue, M::Edit, M::Delete};
    case M::Tidal_Artist:
    case M::Qobuz_Artist:
        return {Step_FavoritePair};
    case M::Tidal_Video:
    case M::Qobuz_Playlist:
    case M::Qobuz_Video:
        return {play, Step_AlbumQueue, Step_FavoritePair};
    case M::Tidal_Track_inFullScreen:
    case M::Qobuz_Track_inFullScreen:
    case M::Bugs_Track_inFullScreen:
        return {M::Go_Album, M::Go_Artist};
    case M::Qobuz_Album:
        return {play, Step_AlbumQueue, Step_FavoritePair, M::Go_Artist};
    case M::Qobuz_Playlist_Created:
    case M::Bugs_PD_Album:
    case M::Bugs_MyAlbum:
        return {play, Step_AlbumQueue};
    case M::Bugs_Track:
        return {play, Step_TrackQueue, M::Go_Album, M::Go_Artist};
    case M::Bugs_Track_withVideo:
        return {play, Step_TrackQueue, M::Go_Album, M::Go_Artist, M::Go_Ref_Videos};
    case M::Bugs_Album:
        return {play, Step_AlbumQueue, M::Go_Artist};
    case M::Bugs_Video:
        return {play, Step_TrackQueue, M::Go_Artist};
    case M::Bugs_Artist:
    case M::Bugs_Video_inFullScreen:
        return {M::Go_Artist};
    case M::Bugs_Track_inFullScreen_withVideo:
        return {M::Go_Album, M::Go_Artist, M::Go_Ref_Videos};
    default:
        return {};
    }
}

// This is a range test, so it depends on the declaration order of PopupMenuMode: a service mode
// declared outside these two bounds would get no header update.
bool isServiceMode(OptMorePopup::PopupMenuMode p_mode)
{
    return p_mode >= OptMorePopup::Tidal_Album && p_mode <= OptMorePopup::Bugs_Video_inFullScreen;
}

// The key of the favourite-id lists for a mode of the given service.
QString favoriteKey(OptMorePopup::PopupMenuMode p_mode, OptMorePopup::PopupMenuMode p_album)
{
    // The key comes from the distance to the service's album mode, so both services must declare
    // their modes in the same order. A mode 4 places after p_album gives ARTIST; a distance of 3
    // has no key, and applyFavoriteIds then changes nothing.
    switch (p_mode - p_album) {
    case 0:
        return QStringLiteral("ALBUM");
    case 1:
        return QStringLiteral("TRACK");
    case 2:
        return QStringLiteral("PLAYLIST");
    case 4:
        return QStringLiteral("ARTIST");
    case 5:
        return QStringLiteral("VIDEO");
    default:
        return QString();
    }
}

// A number in the list matches the same number written as text.
bool containsId(const QJsonArray &p_ids, const QString &p_id)
{
    // With p_id "123", both the text "123" and the number 123 match. An id that does not parse as
    // a number, such as "ab12", can only match text.
    bool flagNumber = false;
    const double number = p_id.toDouble(&flagNumber);
    for (const QJsonValue &value : p_ids) {
        if (value.isString() && value.toString() == p_id)
            return true;
        if (value.isDouble() && flagNumber && value.toDouble() == number)
            return true;
    }
    return false;
}

} // namespace

OptMorePopup::OptMorePopup(QWidget *parent)
    : QDialog(parent)
{
    // Qt::Popup closes the window on a click outside it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    TranslucencyUtil::setGround(this);
    setUIControl();
    hide();
}

QString OptMorePopup::textOfClickMode(ClickMode p_clickMode)
{
    // Some modes share a text, so a receiver must tell entries apart by their ClickMode and not by
    // the label. With no default label, compilers can warn when a new ClickMode has no text here;
    // at run time it would get an empty one.
    switch (p_clickMode) {
    case Play_RightNow:
    case Play_RightNow_withReorder:
        return tr("Play Now");
    case Add_MyCollection:
        return tr("Add to a Playlist");
    case MetaInfo:
        return tr("Meta Info");
    case Go_Artist:
        return tr("Go to Artist");
    case Go_Album:
        return tr("Go to Album");
    case Go_Playlist:
        return tr("Go to Playlist");
    case Go_Ref_Videos:
        return tr("Go to Video");
    case FileInfo:
        return tr("File Info");
    case Multi_Select:
        return tr("Select Multiple items");
    case Edit:
        return tr("Edit");
    case Delete:
        return tr("Delete");
    case SubscribInfo:
        return tr("Subscribe Info");
    case Add_Favorite:
        return tr("Add to Favorites");
    case Delete_Favorite:
        return tr("Delete Favorites");
    case SubMenu_QueueAdd_Last:
        return tr("Add to end of Queue");
    case SubMenu_QueueAdd_Empty:
    case SubMenu_QueueAdd_Empty_OnlyOne:
        return tr("Empty Play Queue and Add a song");
    case SubMenu_QueueAdd_CurrNext:
    case SubMenu_QueueAdd_CurrNext_OnlyOne:
        return tr("Add Next to be queued up after the current song");
    case SubMenu_Play_FromHere:
        return tr("Play from here");
    case SubMenu_Play_FromHere_procEmpty:
        return tr("Empty Play Queue and Play from here");
    case SubMenu_QueueAdd_FromHere_Last:
        return tr("Add to end of Queue from here");
    case SubMenu_QueueAdd_Last_OnlyOne:
        return tr("Add a song to end of Queue ");
    case SubMenu_Play_RightNow_OnlyOne:
        return tr("To start a Play Queue, add a track");
    }
    return QString();
}

void OptMorePopup::setUIControl()
{
    pixmap_albumImgDefault = UiUtil::loadPixmap(QStringLiteral(":/images/def_mus_60.png"));
    fileDownloader = new FileDownloader(this);
    connect(fileDownloader, &FileDownloader::downloaded, this, &OptMorePopup::slot_loadImage);

    lb_albumImg = PopupUtil::newCoverLabel();
    lb_title = PopupUtil::newTitleLabel();
    lb_subTitle = PopupUtil::newSubTitleLabel();

    auto *vl_text = new QVBoxLayout();
    vl_text->setContentsMargins(0, 0, 0, 0);
    vl_text->setSpacing(0);
    vl_text->setAlignment(Qt::AlignTop);
    vl_text->addSpacing(23);
    vl_text->addWidget(lb_title, 0, Qt::AlignTop);
    vl_text->addSpacing(3);
    vl_text->addWidget(lb_subTitle, 0, Qt::AlignTop);

    starPointWidget = new StarPointWidget();
    connect(starPointWidget, &StarPointWidget::signal_clicked, this, &OptMorePopup::slot_clicked_starPoint);

    QVBoxLayout *vl_header = PopupUtil::newColumn();
    vl_header->addWidget(PopupUtil::newHeaderRow(lb_albumImg, vl_text));
    vl_header->addWidget(starPointWidget);

    menu = PopupUtil::newEmbeddedMenu(300);
    // The menu is embedded in this window, so when the menu goes away the dialog has to be ended
    // with it, or an empty frame would stay.
    connect(menu, &QMenu::aboutToHide, this, [this] { done(0); });
    // "Playlist" here is the device's play queue, as on the queue panel.
    subMenu = new QMenu(tr("Add Playlist", "sub-menu of the play queue actions"), menu);
    PopupUtil::styleQueueMenu(subMenu);

    QVBoxLayout *vl_total = PopupUtil::newColumn();
    vl_total->addLayout(vl_header);
    vl_total->addWidget(menu);
    PopupUtil::setFrame(this, vl_total);
}

void OptMorePopup::setMenuData(PopupMenuMode p_mode, HeaderData p_header, int p_index, int p_section,
                               bool p_flagNoFavorite)
{
    // The fields are set before anything else because the header, the menu and the later replies
    // all read them. The index and section are not interpreted, only handed back with the click.
    mode = p_mode;
    index = p_index;
    section = p_section;
    main_title = p_header.main_title;
    sub_title = p_header.sub_title;
    imageUrl = p_header.imageUrl;
    flagProcStar = p_header.flagProcStar;
    data_pk = p_header.data_pk;
    flagNoFavorite = p_flagNoFavorite;

    // Only these Tidal modes ask for ids themselves; Qobuz ids come in through
    // slot_qobuz_completeReq_listAll_myFavoritesIds. The result of request is not needed: without
    // a registered lookup the pair simply stays on its Add entry.
    const bool flagTidalFavorite = mode == Tidal_Album || mode == Tidal_Track || mode == Tidal_Playlist
                                   || mode == Tidal_Artist || mode == Tidal_Video;
    if (!flagNoFavorite && flagTidalFavorite) {
        // The answer is compared with mode and data_pk as they stand when it arrives, and it needs
        // the two actions that setMenuItems creates.
        OptMoreFavoriteIds::request(OptMoreFavoriteIds::Tidal, this, [this](const QJsonObject &p_ids) {
            slot_tidal_completeReq_listAll_myFavoritesIds(p_ids);
        });
    }

    setHeaderUI();
    setMenuItems();
}

// ---- header -------------------------------------------------------------

void OptMorePopup::setHeaderUI()
{
    // For other modes the labels, cover and star row are left as they are.
    if (!isServiceMode(mode))
        return;
    // The titles are shortened to the label's current width and font, so both must be settled
    // before this call.
    OutsideText::setLabel(lb_title, UiUtil::elidedText(main_title, lb_title->width(), lb_title->font()));
    OutsideText::setLabel(lb_subTitle, UiUtil::elidedText(sub_title, lb_subTitle->width(), lb_subTitle->font()));
    setImage();
    setStarRow();
}

void OptMorePopup::setImage()
{
    // A cover with a URL is set later, by slot_loadImage, once the downloader reports its data.
    if (imageUrl.isEmpty())
        lb_albumImg->setPixmap(pixmap_albumImgDefault);
    else
        fileDownloader->setImageURL(QUrl(imageUrl));
}

void OptMorePopup::slot_loadImage()
{
    // Data that gives no pixmap leaves the picture the label already has.
    const QPixmap cover = PopupUtil::coverPixmap(fileDownloader->downloadedData());
    if (!cover.isNull())
        lb_albumImg->setPixmap(cover);
}

void OptMorePopup::setStarRow()
{
    // An item without star support hides the row and sends no rating request.
    starPointWidget->setVisible(flagProcStar);
    if (!flagProcStar)
        return;
    // Each request gets its own helper object, which finishStarRequest deletes after the answer.
    // The popup is its parent, so one that never answers goes with the popup.
    auto *proc = new common::ProcStarData(this);
    connect(proc, &common::ProcStarData::signal_completed_getStarRate, this,
            &OptMorePopup::slot_procStarData_complete_getStarRate);
    proc->request_getStarRate(mode, data_pk);
}

void OptMorePopup::slot_clicked_starPoint(int starRate)
{
    // The new rating is not applied to the row here; finishStarRequest sets it from the answer.
    auto *proc = new common::ProcStarData(this);
    connect(proc, &common::ProcStarData::signal_completed_setStarRate, this,
            &OptMorePopup::slot_procStarData_complete_setStarRate);
    proc->request_setStarRate(mode, data_pk, starRate);
}

void OptMorePopup::slot_procStarData_complete_getStarRate(int starRate)
{
    // sender() is valid only inside the slot the signal called, so the helper is picked up here
    // and passed on.
    finishStarRequest(sender(), starRate);
}

void OptMorePopup::slot_procStarData_complete_setStarRate(int starRate)
{
    finishStarRequest(sender(), starRate);
}

// Answers are clamped to the row's range: 7 lights five stars and -1 lights none.
void OptMorePopup::finishStarRequest(QObject *p_proc, int p_starRate)
{
    // The row shows the rating the star service answered (a stored one, or
    // the one it accepted), never an unlit row for a rated item.
    starPointWidget->setStarRate(qBound(0, p_starRate, 5));
    // The helper is still emitting its signal at this point, so it must be deleted later, not at
    // once.
    p_proc->deleteLater();
}

// ---- entries ------------------------------------------------------------

QAction *OptMorePopup::newMenuAction(ClickMode p_clickMode)
{
    // The popup owns the action, and QMenu::clear() deletes only actions the menu itself owns. The
    // favourite pointers therefore stay valid when the menu is refilled.
    auto *action = new QAction(textOfClickMode(p_clickMode), this);
    // The click mode is fixed per action, while index and section are read at the moment of the
    // click and so belong to the latest setMenuData call.
    connect(action, &QAction::triggered, this, [this, p_clickMode] { emit signal_menuClicked(p_clickMode, index, section); });
    return action;
}

// Rebuilds both menus from the steps of the mode. Tidal_Track, for example, gives Play Now, the
// sub-menu with seven queue entries, Add to a Playlist, the favourite pair, Go to Album and Go to
// Artist.
void OptMorePopup::setMenuItems()
{
    menu->clear();
    subMenu->clear();
    // Must go back to zero with the clear above, or addSubMenuItem would not attach the sub-menu
    // to the emptied menu again.
    cntSubMenuItem = 0;

    for (int step : menuSteps(mode)) {
        switch (step) {
        case Step_AlbumQueue:
            for (ClickMode entry : {SubMenu_QueueAdd_Last, SubMenu_QueueAdd_Empty, SubMenu_QueueAdd_CurrNext})
                addSubMenuItem(entry);
            break;
        case Step_TrackQueue:
            for (ClickMode entry : {SubMenu_QueueAdd_Last_OnlyOne, SubMenu_QueueAdd_Empty_OnlyOne,
                                    SubMenu_Play_RightNow_OnlyOne, SubMenu_QueueAdd_CurrNext_OnlyOne,
                                    SubMenu_Play_FromHere, SubMenu_Play_FromHere_procEmpty,
                                    SubMenu_QueueAdd_FromHere_Last})
                addSubMenuItem(entry);
            break;
        case Step_FavoritePair:
            addFavoritePair();
            break;
        default:
            addMenuItem(static_cast<ClickMode>(step));
            break;
        }
    }
}

void OptMorePopup::addMenuItem(ClickMode p_clickMode)
{
    QAction *action = newMenuAction(p_clickMode);
    menu->addAction(action);
    // The pair is remembered because applyFavoriteIds switches its visibility after the menu is
    // built.
    if (p_clickMode == Add_Favorite)
        act_addFavorite = action;
    else if (p_clickMode == Delete_Favorite)
        act_deleteFavorite = action;
}

void OptMorePopup::addSubMenuItem(ClickMode p_clickMode)
{
    // The sub-menu is attached with its first entry, so it sits where its step stands in the list,
    // and modes without a queue step do not show it.
    if (cntSubMenuItem == 0)
        menu->addMenu(subMenu);
    subMenu->addAction(newMenuAction(p_clickMode));
    cntSubMenuItem++;
}

void OptMorePopup::addFavoritePair()
{
    // The host can rule out favourites for an item even where its mode lists the pair.
    if (flagNoFavorite)
        return;
    addMenuItem(Add_Favorite);
    addMenuItem(Delete_Favorite);
    // Until ids arrive, the item counts as no favourite and only the Add entry shows.
    act_deleteFavorite->setVisible(false);
}

// ---- favourite lookup ---------------------------------------------------

void OptMorePopup::slot_tidal_completeReq_listAll_myFavoritesIds(QJsonObject jsonObj)
{
    applyFavoriteIds(jsonObj, favoriteKey(mode, Tidal_Album));
}

void OptMorePopup::slot_qobuz_completeReq_listAll_myFavoritesIds(QJsonObject jsonObj)
{
    applyFavoriteIds(jsonObj, favoriteKey(mode, Qobuz_Album));
}

void OptMorePopup::applyFavoriteIds(const QJsonObject &p_jsonObj, const QString &p_key)
{
    // Ids can arrive for a mode that has no key, or before a pair was ever built; neither case has
    // an entry to switch.
    if (p_key.isEmpty() || !act_addFavorite || !act_deleteFavorite)
        return;
    // Exactly one entry of the pair is visible afterwards: Delete when data_pk is in the list, Add
    // otherwise.
    const bool flagFavorite = containsId(JsonUtil::getJsonArray(p_jsonObj, p_key), data_pk);
    act_addFavorite->setVisible(!flagFavorite);
    act_deleteFavorite->setVisible(flagFavorite);
}

// ---- showing ------------------------------------------------------------

void OptMorePopup::showPopup_atCursor()
{
    // The pointer is read once, so the window area and the position are worked out from the same
    // point even if it moves meanwhile.
    const QPoint cursor = QCursor::pos();
    ensurePolished(); // its size follows its style sheet
    move(PopupUtil::atCursor(cursor, sizeHint(), PopupUtil::windowArea(cursor), WINDOW_MARGIN));
    connect(this, &OptMorePopup::signal_menuClicked, this, [this] { done(0); });
    // show() returns at once, so the host learns of a choice through signal_menuClicked and not
    // from a return value.
    show();
}
