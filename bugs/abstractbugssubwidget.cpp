/*
 * Gives a Bugs page its login gate, tile and row builders, click handling, likes and navigation.
 * Each activation passes the gate, which builds the body for a logged-in user or puts the login
 * panel back. Server clients are stamped with the body's generation, so an answer meant for a
 * removed body can be told apart. Clicks and menu choices arrive as an index into the page's
 * record list and end in a play request, a popup, a page move or a like. A like is shown at once
 * and turned back if the server refuses it.
 */
#include "bugs/abstractbugssubwidget.h"

#include "bugs/convertdata.h"
#include "bugs/datacommon_bugs.h"
#include "bugs/dialoglogin_forbugs.h"
#include "bugs/itemalbum_bugs.h"
#include "bugs/itemartist_bugs.h"
#include "bugs/itemmyalbum_bugs.h"
#include "bugs/itempd_album_bugs.h"
#include "bugs/itemtracksqure_bugs.h"
#include "bugs/itemvideo_bugs.h"
#include "bugs/lirksessioninfo_forbugs.h"
#include "bugs/procbugsapi.h"
#include "bugs/proclirkapi_withbugs.h"
#include "core/constants.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "service/listrows.h"
#include "service/listthumbnail.h"
#include "service/tilefiller.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace bugs {

namespace {

// Dynamic property names that newBugsClient() writes on a client, and that isReplyForBody() and
// sectionOf() read back from the sender of a reply.
const char *BUGS_PROP_BODY = "bugsBodyGeneration";
const char *BUGS_PROP_SECTION = "section";
const int BUGS_BODY_MAX_WIDTH = 1200;
const int BUGS_PLAYBAR_HEIGHT = 50;
const QString BUGS_PLAYBAR_STYLE = "background-color:transparent;font-size:16px;color:#FFFFFF;";

using OptClick = OptMoreTypes::ClickMode;

// Play now and the sub-menu entries that queue from a row (19 to 25).
bool bugsIsTrackPlayChoice(OptClick p_clickMode)
{
    // The range test relies on the order of the enum: a value added between the two ends counts as
    // a play choice here without any further change.
    return p_clickMode == OptMoreTypes::Play_RightNow
           || (p_clickMode >= OptMoreTypes::SubMenu_Play_FromHere
               && p_clickMode <= OptMoreTypes::SubMenu_QueueAdd_CurrNext_OnlyOne);
}

// Play now and the three entries that queue a whole album (16 to 18).
bool bugsIsCollectionPlayChoice(OptClick p_clickMode)
{
    // This range ends just below the row entries, so value 18 is accepted for an album while 19,
    // which queues from a row, is not. Callers pass the accepted value on unchanged as the play
    // mode.
    return p_clickMode == OptMoreTypes::Play_RightNow
           || (p_clickMode >= OptMoreTypes::SubMenu_QueueAdd_Last
               && p_clickMode <= OptMoreTypes::SubMenu_QueueAdd_CurrNext);
}

// Builds one flat icon-and-text button for the play bar. It has no parent yet; the layout it is
// added to gives it one.
QPushButton *bugsPlayBarButton(const QString &p_icon, const QString &p_text)
{
    auto *button = new QPushButton(p_text);
    const QPixmap icon(p_icon);
    button->setIcon(icon);
    // The icon is drawn at the image's own size, since the default icon size of the style would
    // shrink a larger one.
    button->setIconSize(icon.size());
    button->setStyleSheet(BUGS_PLAYBAR_STYLE);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

// Starts every page with the login panel, whoever is logged in. The body has to wait for the first
// activation, because a virtual call made in this constructor would not reach a derived page's
// setUIControl().
AbstractBugsSubWidget::AbstractBugsSubWidget(MainUIType p_uiType, QWidget *parent)
    : common::AbstractCommonSubWidget(p_uiType, parent)
{
    setUIControl_requestLogin();
}

// The common activation runs first, then the Bugs part that may build or remove the body.
void AbstractBugsSubWidget::setActivePage()
{
    common::AbstractCommonSubWidget::setActivePage();
    setActivePage_bugs();
}

// Kept apart from setActivePage() because the end of a login and a logout also come here, to swap
// panel and body without running the common activation again.
void AbstractBugsSubWidget::setActivePage_bugs()
{
    passLoginGate();
}

// Brings the page in line with the login state and returns true when a body is there to work with.
// The body is built once per login: a later activation finds flagUiBuilt set and leaves it alone.
// When the user is logged out, a body that is still up is replaced by the login panel.
bool AbstractBugsSubWidget::passLoginGate()
{
    if (global.user_forBugs.isLogined()) {
        if (!flagUiBuilt) {
            // Set first: an activation nested in the build finds it built.
            flagUiBuilt = true;
            // A new number for the new body: clients created during setUIControl() below already
            // carry it.
            ++bodyGeneration;
            // Takes away the login panel; the next line undoes the centring that the panel had set
            // on the same layout.
            UiUtil::clearLayout(box_contents);
            box_contents->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Must be read before setUIControl(), which may add title rows. removeBody() cuts the
            // title box back to this count.
            titleRowsBeforeBody = box_mainTitle->count();
            setUIControl();
        }
        return true;
    }
    if (flagUiBuilt)
        removeBody();
    return false;
}

// Undoes what the build did and shows the login panel again. The flag and the generation change
// before any widget goes, so from here on isReplyForBody() refuses replies for the old body. If
// the body was generation 5, this makes it 6 and the next build 7, and a client stamped 5 matches
// neither.
void AbstractBugsSubWidget::removeBody()
{
    flagUiBuilt = false;
    ++bodyGeneration;
    // The title box outlives the body: without this, each login would add
    // one more title above the last.
    while (box_mainTitle->count() > titleRowsBeforeBody) {
        // The index stays the same because the later rows move up after each take. With 1 row
        // before the body and 3 now, index 1 is taken twice and the first row is left.
        QLayoutItem *item = box_mainTitle->takeAt(titleRowsBeforeBody);
        // takeAt() only detaches the item, so both the widget and its layout item have to be
        // deleted here. For a spacer, widget() is null and the delete does nothing.
        delete item->widget();
        delete item;
    }
    UiUtil::clearLayout(box_contents);
    setUIControl_requestLogin();
}

// The plain body: an empty widget of limited width added to the content box. Pages override this
// to build their own content; it runs only from passLoginGate(), after the box has been cleared.
void AbstractBugsSubWidget::setUIControl()
{
    auto *body = new QWidget();
    body->setContentsMargins(0, 0, 0, 0);
    body->setMaximumWidth(BUGS_BODY_MAX_WIDTH);
    box_contents->addWidget(body);
}

// Builds the centred panel with a text line and the login button. It runs from the constructor and
// again from removeBody(), and btn_login then points to the newest button.
void AbstractBugsSubWidget::setUIControl_requestLogin()
{
    auto *panel = new QWidget();
    auto *box = new QVBoxLayout(panel);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);

    auto *label = new QLabel(tr("You can use various services by logging in."));
    label->setStyleSheet("font-size: 18px; color: #ffffff;");
    box->addWidget(label, 0, Qt::AlignCenter);
    box->addSpacing(30);

    btn_login = new QPushButton(tr("Log in"));
    btn_login->setFixedHeight(40);
    btn_login->setStyleSheet("font-size:18px; color:#FFFFFF; background-color:#B18658; border-radius:20px; "
                             "padding-left:44px; padding-right:44px;");
    // The same radius as in the style sheet, half of the 40 pixel height, so that the focus ring
    // follows the round ends of the button.
    FocusRingStyle::setShapeRadius(btn_login, 20);
    btn_login->setCursor(Qt::PointingHandCursor);
    connect(btn_login, &QPushButton::clicked, this, &AbstractBugsSubWidget::slot_clickBtnLogin_toShowDialog);
    box->addWidget(btn_login, 0, Qt::AlignCenter);

    box_contents->addWidget(panel, 0, Qt::AlignCenter);
    // Centres the whole content box, not just the panel; passLoginGate() sets it back to top left
    // before a body is built.
    box_contents->setAlignment(Qt::AlignCenter);
}

// Creates a client for one request of the current body, stamped with the generation and the
// section it is for. The page is its parent, so the client cannot outlive it. The login steps
// create their clients directly instead, as there is no body to answer to yet.
ProcBugsAPI *AbstractBugsSubWidget::newBugsClient(int p_section)
{
    auto *proc = new ProcBugsAPI(this);
    proc->setProperty(BUGS_PROP_BODY, bodyGeneration);
    proc->setProperty(BUGS_PROP_SECTION, p_section);
    return proc;
}

// Tells whether a reply belongs to the body now on screen. It is false while the login panel is
// up, for a null sender, for a client without a stamp and for one stamped by an earlier body.
bool AbstractBugsSubWidget::isReplyForBody(const QObject *p_sender) const
{
    if (!flagUiBuilt || !p_sender)
        return false;
    const QVariant generation = p_sender->property(BUGS_PROP_BODY);
    // An unset property has to be ruled out by isValid(), because toInt() would turn it into 0,
    // which looks like a real generation.
    return generation.isValid() && generation.toInt() == bodyGeneration;
}

int AbstractBugsSubWidget::sectionOf(const QObject *p_sender)
{
    // A null sender and a client without a section both give 0, so the result cannot be told from
    // a real section 0.
    return p_sender ? p_sender->property(BUGS_PROP_SECTION).toInt() : 0;
}

// ---- login and logout -----------------------------------------------------

void AbstractBugsSubWidget::slot_clickBtnLogin_toShowDialog()
{
    // First step of the login: the dialog collects the authorization and reports success through
    // its signal. It deletes itself on closing, so the pointer must not be used once exec() has
    // returned.
    auto *dialog = new DialogLogin_forBugs(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &DialogLogin_forBugs::signal_successLogin, this,
            &AbstractBugsSubWidget::slot_dialogLogin_acceptedAuthCode);
    // exec() returns only after the dialog has closed, so the signal has to be connected before
    // it.
    dialog->exec();
}

void AbstractBugsSubWidget::slot_dialogLogin_acceptedAuthCode()
{
    // Keeps a second login from being started while this one is on its way. endLoginChain()
    // enables the button again, on failure as well as at the end.
    if (btn_login)
        btn_login->setEnabled(false);
    auto *proc = new ProcBugsAPI(this);
    // Second step: the code is exchanged for tokens, and slot_getToken() carries on with the
    // result.
    connect(proc, &ProcBugsAPI::signal_completeReq_getToken, this, &AbstractBugsSubWidget::slot_getToken);
    proc->request_getToken();
}

void AbstractBugsSubWidget::slot_getToken(bool flagSuccess, QString errorMsg)
{
    // Third step. Only a successful exchange goes on to store the tokens in the global user and
    // ask who the member is.
    if (!flagSuccess) {
        // The code alone logs nobody in: the panel stays.
        showToastMsg(errorMsg);
        endLoginChain();
        return;
    }
    showToastMsg(tr("You have successfully logged in to the Bugs service."));
    auto *proc = new ProcBugsAPI(this);
    // The signal carries no tokens, only success or an error text, so they are read back from the
    // database.
    const TokenInfo token = proc->loadToken_fromDB();
    global.user_forBugs.setLoginInfo(token.access_token, token.refresh_token);
    // The genre list is kept in a shared instance, so it is requested only while that list is
    // empty and not at each login.
    if (DataCommon_Bugs::instance()->list_genre_all.isEmpty())
        proc->request_getList_genres();
    // The button stays disabled here, since the chain ends only with the member reply.
    connect(proc, &ProcBugsAPI::signal_completeReq_getMemberInfo, this,
            &AbstractBugsSubWidget::slot_completeReq_getMemberInfo);
    proc->request_getMemberInfo();
}

void AbstractBugsSubWidget::slot_completeReq_getMemberInfo(QString errorMsg, QJsonObject jsonObj_member,
                                                           QJsonObject jsonObj_product)
{
    // Last step. The button is released before the result is looked at, so both outcomes leave it
    // usable.
    endLoginChain();
    // On an error the text is shown and nothing more is done: no session goes to the device and
    // this reply builds no body.
    if (!errorMsg.isEmpty()) {
        showToastMsg(errorMsg);
        return;
    }
    // A temporary client is enough to read the stored tokens; it is gone at the end of this
    // statement.
    const TokenInfo token = ProcBugsAPI(nullptr).loadToken_fromDB();
    LirkSessionInfo_forBugs session;
    session.BUGS_AccessToken = token.access_token;
    session.BUGS_RefreshToken = token.refresh_token;
    session.BUGS_Scope = token.scope;
    session.BUGS_TokenType = token.token_type;
    // The session holds the lifetime as text, while the token record holds a number.
    session.BUGS_ExpiresIn = QString::number(token.expires_in);
    // Each value missing from the reply falls back to an empty text or false, so an incomplete
    // member or product still gives a complete session.
    session.BUGS_Nickname = JsonUtil::getString(jsonObj_member, "nickname", "");
    session.BUGS_AdultYn = JsonUtil::getBool(jsonObj_member, "adult_yn", false);
    session.BUGS_ProductName = JsonUtil::getString(jsonObj_product, "product_name", "");
    session.BUGS_ProductDisplayEndDt = JsonUtil::getString(jsonObj_product, "product_display_end_dt", "");
    // The two playback rights sit one level deeper, in an object inside the product. If that
    // object is missing, both flags end up false.
    const QJsonObject rights = JsonUtil::getJsonObject(jsonObj_product, "rights");
    session.BUGS_StreamingYn = JsonUtil::getBool(rights, "streaming_yn", false);
    session.BUGS_FlacPremiumYn = JsonUtil::getBool(rights, "flac_premium_yn", false);
    // The device gets the session before the page changes, so play requests made from the new body
    // come after it.
    newPlayClient()->request_set_session_info(session);

    // The names are set before the body is built, so a setUIControl() that reads them finds the
    // new member's values.
    global.user_forBugs.nickname = session.BUGS_Nickname;
    global.user_forBugs.productName = session.BUGS_ProductName;
    // Passes the gate again, which now replaces the login panel with the body.
    setActivePage_bugs();
}

void AbstractBugsSubWidget::slot_clickBtnLogout()
{
    // The stored tokens go first, then the device is told.
    ProcBugsAPI(nullptr).logout_deleteToken();
    // A session with nothing filled in takes the place of the one sent at login.
    newPlayClient()->request_set_session_info(LirkSessionInfo_forBugs());
    // The gate runs once more, and removes the body when it finds the user logged out.
    setActivePage_bugs();
}

void AbstractBugsSubWidget::endLoginChain()
{
    // Called on a failed token exchange and on the member reply. The check covers a time when
    // there is no button to enable.
    if (btn_login)
        btn_login->setEnabled(true);
}

// ---- builders -------------------------------------------------------------

void AbstractBugsSubWidget::fillTiles_albums(const QList<AlbumItemData> &p_list,
                                             tidal::AbstractItem::ImageSizeMode p_size, QLayout *p_layout, int p_start,
                                             int p_section)
{
    // The slot is named as text, so it is looked up at run time: a renamed slot or changed
    // argument type still compiles, but the clicks no longer arrive. This holds for the other tile
    // builders too. p_start is the list position of the first record in p_list, so that a page
    // added after 30 held albums starts at 30, not at 0.
    tidal::TileFiller::fill<ItemAlbum_bugs>(this, SLOT(slot_clickedItemAlbum(tidal::AbstractItem::ClickMode)), p_list,
                                            p_size, p_layout, p_start, p_section, NoData_Widget::Album_NoData);
}

void AbstractBugsSubWidget::fillTiles_artists(const QList<ArtistItemData> &p_list,
                                              tidal::AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                              int p_start, int p_section)
{
    // Works like the album tiles; the tile class, the click slot and the "no data" kind must be
    // changed together, as all three belong to one kind of record.
    tidal::TileFiller::fill<ItemArtist_bugs>(this, SLOT(slot_clickedItemArtist(tidal::AbstractItem::ClickMode)),
                                             p_list, p_size, p_layout, p_start, p_section,
                                             NoData_Widget::Artist_NoData);
}

void AbstractBugsSubWidget::fillTiles_myAlbums(const QList<MyAlbumItemData> &p_list,
                                               tidal::AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                               int p_start, int p_section)
{
    // p_section travels with the tiles, so a page with several groups can tell which of its lists
    // a clicked index belongs to.
    tidal::TileFiller::fill<ItemMyAlbum_bugs>(this, SLOT(slot_clickedItemMyAlbum(tidal::AbstractItem::ClickMode)),
                                              p_list, p_size, p_layout, p_start, p_section,
                                              NoData_Widget::MyAlbum_NoData);
}

void AbstractBugsSubWidget::fillTiles_pdAlbums(const QList<PD_AlbumItemData> &p_list,
                                               tidal::AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                               int p_start, int p_section)
{
    // PD albums have a record type, tile class and click slot of their own and do not pass through
    // the album handlers.
    tidal::TileFiller::fill<ItemPD_Album_bugs>(this, SLOT(slot_clickedItemPD_Album(tidal::AbstractItem::ClickMode)),
                                               p_list, p_size, p_layout, p_start, p_section,
                                               NoData_Widget::PD_Album_NoData);
}

void AbstractBugsSubWidget::fillTiles_videos(const QList<VideoItemData> &p_list,
                                             tidal::AbstractItem::ImageSizeMode p_size, QLayout *p_layout, int p_start,
                                             int p_section)
{
    // The tiles get only the records. The JSON needed for playing is kept by the page and handed
    // to proc_clickedItemVideo() on a click.
    tidal::TileFiller::fill<ItemVideo_bugs>(this, SLOT(slot_clickedItemVideo(tidal::AbstractItem::ClickMode)), p_list,
                                            p_size, p_layout, p_start, p_section, NoData_Widget::Video_NoData);
}

void AbstractBugsSubWidget::fillTiles_trackSquares(const QList<TrackItemData> &p_list,
                                                   tidal::AbstractItem::ImageSizeMode p_size, QLayout *p_layout,
                                                   int p_section)
{
    // Always from 0: no track at all shows the "no data" line.
    tidal::TileFiller::fill<ItemTrackSqure_bugs>(this,
                                                 SLOT(slot_clickedItemTrackSqure(tidal::AbstractItem::ClickMode)),
                                                 p_list, p_size, p_layout, 0, p_section, NoData_Widget::Track_NoData);
}

void AbstractBugsSubWidget::fillListWidget_tracks(const QList<TrackItemData> &p_list, QListWidget *p_listWidget,
                                                  int p_start, int p_section, bool p_flagAdjustHeight)
{
    // Each row pairs the JSON that the delegate draws from with the address of its cover. The
    // default thumbnail stands in until the cover has come through the download slot.
    QList<tidal::ListRows::Row> rows;
    for (const TrackItemData &track : p_list)
        rows.append({ConvertData::getObjectJson_trackData(track), track.album_image});
    tidal::ListRows::append(p_listWidget, rows, p_start, p_flagAdjustHeight, getDefaultThumbnail(), this,
                            SLOT(slot_thumbnailDownloaded_fotListWidget_delegate()), p_section);
}

void AbstractBugsSubWidget::fillListWidget_artists(const QList<ArtistItemData> &p_list, QListWidget *p_listWidget,
                                                   int p_start, int p_section, bool p_flagAdjustHeight)
{
    // The same row form as for tracks, with the artist's picture as the image, so both kinds share
    // one download slot.
    QList<tidal::ListRows::Row> rows;
    for (const ArtistItemData &artist : p_list)
        rows.append({ConvertData::getObjectJson_artistData(artist), artist.image});
    tidal::ListRows::append(p_listWidget, rows, p_start, p_flagAdjustHeight, getDefaultThumbnail(), this,
                            SLOT(slot_thumbnailDownloaded_fotListWidget_delegate()), p_section);
}

void AbstractBugsSubWidget::fillListWidget_albumTracks(const QList<TrackItemData> &p_list,
                                                       QListWidget *p_listWidget, bool p_flagAdjustHeight)
{
    // Rows of a single album carry an empty image address, and no download slot is passed. The
    // list is filled in one go, hence the fixed start of 0.
    QList<tidal::ListRows::Row> rows;
    for (const TrackItemData &track : p_list)
        rows.append({ConvertData::getObjectJson_trackData(track), QString()});
    tidal::ListRows::append(p_listWidget, rows, 0, p_flagAdjustHeight);
}

void AbstractBugsSubWidget::setListWidgetThumbnail_fromDownloader(QObject *p_downloader, QListWidget *p_listWidget,
                                                                  const QList<TrackItemData> &p_list)
{
    // A cover may come after a logout removed the list it was fetched for.
    if (!flagUiBuilt)
        p_listWidget = nullptr;
    // The addresses are collected in list order, so that position n in urls is the cover of row n.
    // p_list must therefore be the same list the rows were filled from.
    QStringList urls;
    for (const TrackItemData &track : p_list)
        urls << track.album_image;
    tidal::ListThumbnail::apply(p_downloader, p_listWidget, urls);
}

void AbstractBugsSubWidget::setListWidgetThumbnail_fromDownloader_artist(QObject *p_downloader,
                                                                         QListWidget *p_listWidget,
                                                                         const QList<ArtistItemData> &p_list)
{
    // Only the local copy of the pointer is cleared. The caller's own pointer may still name a
    // list that went with the body.
    if (!flagUiBuilt)
        p_listWidget = nullptr;
    // One address per artist, an empty one included, to keep positions equal to row numbers.
    QStringList urls;
    for (const ArtistItemData &artist : p_list)
        urls << artist.image;
    tidal::ListThumbnail::apply(p_downloader, p_listWidget, urls);
}

// Builds the bar with either button or both, left aligned. The widget comes back without a parent,
// so the caller has to put it into a layout or own it.
QWidget *AbstractBugsSubWidget::createPlayAllShuffleBar(bool p_flagPlayAll, bool p_flagShuffle)
{
    auto *bar = new QWidget();
    bar->setFixedHeight(BUGS_PLAYBAR_HEIGHT);
    auto *box = new QHBoxLayout(bar);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    box->setAlignment(Qt::AlignLeft);
    if (p_flagPlayAll) {
        QPushButton *playAll = bugsPlayBarButton(":/images/icon_list_allplay.png", tr("Play all"));
        // Connected to the slot of this base class; as the slot is virtual, the click reaches the
        // page's override, which knows the list to play.
        connect(playAll, &QPushButton::clicked, this, &AbstractBugsSubWidget::slot_btnClicked_playAll);
        box->addWidget(playAll, 0, Qt::AlignVCenter);
        box->addSpacing(30);
    }
    if (p_flagShuffle) {
        QPushButton *shuffle = bugsPlayBarButton(":/images/icon_list_shuffle.png", tr("Shuffle play"));
        connect(shuffle, &QPushButton::clicked, this, &AbstractBugsSubWidget::slot_btnClicked_playShuffle);
        box->addWidget(shuffle, 0, Qt::AlignVCenter);
        // The gap follows each button, so the shuffle button sits 30 pixels after "Play all", or
        // at the left edge when it is alone.
        box->addSpacing(30);
    }
    return bar;
}

// ---- clicks -----------------------------------------------------------------

bool AbstractBugsSubWidget::checkLogin()
{
    // Logged-out clicks end here with a toast, and the caller does nothing more.
    if (global.user_forBugs.isLogined())
        return true;
    showToastMsg(tr("      Bugs account login required.      "));
    return false;
}

bool AbstractBugsSubWidget::checkLoginAndIndex(int p_size, int p_index)
{
    // The login is checked first, so a logged-out user gets the toast whatever the index is.
    // checkIndex() signals a bad index by a negative result, and the callers then return.
    return checkLogin() && checkIndex(p_size, p_index) >= 0;
}

void AbstractBugsSubWidget::slot_cannotLirkPlay(QString errorMsg)
{
    // Shows the reason a play request could not be carried out, as it comes from the play client.
    showToastMsg(errorMsg);
}

// Every request to the device starts here, so that a refusal is always connected to the toast. A
// new client is made for each request, with the page as its parent.
ProcLirkAPI_withBugs *AbstractBugsSubWidget::newPlayClient()
{
    auto *play = new ProcLirkAPI_withBugs(this);
    connect(play, &AbstractProcLirkPlay::signal_cannotLirkPlay, this, &AbstractBugsSubWidget::slot_cannotLirkPlay);
    return play;
}

// Sends the whole list together with the position to start from, so play can go on past the chosen
// track. p_clickMode says how the tracks join the queue, the shuffle flag in what order they play.
void AbstractBugsSubWidget::playTracks(const QJsonArray &p_jsonArr, int p_index, int p_clickMode, bool p_flagShuffle)
{
    newPlayClient()->requestPlay_byTracks(p_jsonArr, p_index, p_clickMode,
                                          p_flagShuffle ? AbstractProcLirkPlay::ShufflePlay
                                                        : AbstractProcLirkPlay::JustPlay);
}

void AbstractBugsSubWidget::openTrackMenu(const TrackItemData &p_track, int p_index, int p_section)
{
    // A track with at least one music video gets the menu that offers it; the others get the plain
    // track menu.
    const auto mode = p_track.list_mv_id.isEmpty() ? OptMoreTypes::Bugs_Track : OptMoreTypes::Bugs_Track_withVideo;
    // The index and section go into the popup and come back with the choice in
    // slot_optMorePopup_menuClicked(), where the page finds the record again.
    makeObj_optMorePopup(this, mode, ConvertData::get_optHeaderData_ofTrack(p_track), p_index, p_section, false);
}

void AbstractBugsSubWidget::proc_clickedItemTrackSqure(const QList<TrackItemData> &p_list,
                                                       const QJsonArray &p_jsonArr,
                                                       tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                       int p_section)
{
    // Only p_list is checked against the index. p_jsonArr has to hold the same tracks in the same
    // order, or another track than the clicked one would play.
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const TrackItemData track = p_list.at(p_index);
    switch (p_clickMode) {
    // A click on the tile itself plays, just like its play button, because a track has no detail
    // page here.
    case tidal::AbstractItem::AllBox:
    case tidal::AbstractItem::PlayBtn:
        playTracks(p_jsonArr, p_index, OptMoreTypes::Play_RightNow_withReorder);
        break;
    case tidal::AbstractItem::MoreBtn:
        openTrackMenu(track, p_index, p_section);
        break;
    // A tile has two favourite actions, so the wanted state comes from the action and not from the
    // record's present like.
    case tidal::AbstractItem::FavBtn_Add:
    case tidal::AbstractItem::FavBtn_Delete:
        changeLike(LikeKind::Track, track.track_id, p_clickMode == tidal::AbstractItem::FavBtn_Add, p_section,
                   p_index);
        break;
    }
}

// Handles a click on an album tile: the tile opens the detail page, the play button plays without
// leaving the page.
void AbstractBugsSubWidget::proc_clickedItemAlbum(const QList<AlbumItemData> &p_list,
                                                  tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                  int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const AlbumItemData album = p_list.at(p_index);
    switch (p_clickMode) {
    case tidal::AbstractItem::AllBox:
        movePage_albumDetail(album.album_id);
        break;
    case tidal::AbstractItem::PlayBtn:
        // The page holds no tracks for the album, so only the id is sent and the play client has
        // to find them.
        newPlayClient()->requestPlay_byAlbum(album.album_id, OptMoreTypes::Play_RightNow);
        break;
    case tidal::AbstractItem::MoreBtn:
        makeObj_optMorePopup(this, OptMoreTypes::Bugs_Album, ConvertData::get_optHeaderData_ofAlbum(album), p_index,
                             p_section, false);
        break;
    case tidal::AbstractItem::FavBtn_Add:
    // Both actions share one call: adding passes true as the wanted state, deleting passes false.
    case tidal::AbstractItem::FavBtn_Delete:
        changeLike(LikeKind::Album, album.album_id, p_clickMode == tidal::AbstractItem::FavBtn_Add, p_section,
                   p_index);
        break;
    }
}

void AbstractBugsSubWidget::proc_clickedItemArtist(const QList<ArtistItemData> &p_list,
                                                   tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                   int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const ArtistItemData artist = p_list.at(p_index);
    // Artist tiles know two things, opening the detail page and the like. Other click modes fall
    // through without effect.
    if (p_clickMode == tidal::AbstractItem::AllBox)
        movePage_artistDetail(artist.artist_id);
    else if (p_clickMode == tidal::AbstractItem::FavBtn_Add || p_clickMode == tidal::AbstractItem::FavBtn_Delete)
        changeLike(LikeKind::Artist, artist.artist_id, p_clickMode == tidal::AbstractItem::FavBtn_Add, p_section,
                   p_index);
}

void AbstractBugsSubWidget::proc_clickedItemPD_Album(const QList<PD_AlbumItemData> &p_list,
                                                     tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                     int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const PD_AlbumItemData pdAlbum = p_list.at(p_index);
    switch (p_clickMode) {
    case tidal::AbstractItem::AllBox:
        // A PD album without a positive id has no page to open, so the click is ignored.
        if (pdAlbum.es_album_id > 0) {
            // Only the id is filled in; the other fields sent to the detail page keep their
            // default values, so it cannot rely on what the tile showed.
            PD_AlbumItemData idOnly;
            idOnly.es_album_id = pdAlbum.es_album_id;
            movePage_withData(ConvertData::getObjectJson_pdAlbumData(idOnly), PAGECODE_BUGS_PD_ALBUM_DETAIL);
        }
        break;
    case tidal::AbstractItem::PlayBtn:
        newPlayClient()->requestPlay_byPDAlbum(pdAlbum.es_album_id, OptMoreTypes::Play_RightNow);
        break;
    case tidal::AbstractItem::MoreBtn:
        makeObj_optMorePopup(this, OptMoreTypes::Bugs_PD_Album, ConvertData::get_optHeaderData_ofPDAlbum(pdAlbum),
                             p_index, p_section, false);
        break;
    case tidal::AbstractItem::FavBtn_Add:
    case tidal::AbstractItem::FavBtn_Delete:
        // The id is es_album_id, the same field bugsLikedRecord() compares when the like is
        // applied.
        changeLike(LikeKind::PD_Album, pdAlbum.es_album_id, p_clickMode == tidal::AbstractItem::FavBtn_Add,
                   p_section, p_index);
        break;
    }
}

void AbstractBugsSubWidget::proc_clickedItemMyAlbum(const QList<MyAlbumItemData> &p_list,
                                                    tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                    int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const MyAlbumItemData myAlbum = p_list.at(p_index);
    // Unlike PD albums, the whole record is passed to the detail page. There is no like for these
    // albums, so favourite clicks do nothing.
    if (p_clickMode == tidal::AbstractItem::AllBox) {
        if (myAlbum.playlist_id > 0)
            movePage_withData(ConvertData::getObjectJson_myAlbumData(myAlbum), PAGECODE_BUGS_MY_ALBUM_DETAIL);
    } else if (p_clickMode == tidal::AbstractItem::PlayBtn) {
        newPlayClient()->requestPlay_byMyAlbum(myAlbum.playlist_id, OptMoreTypes::Play_RightNow);
    } else if (p_clickMode == tidal::AbstractItem::MoreBtn) {
        makeObj_optMorePopup(this, OptMoreTypes::Bugs_MyAlbum, ConvertData::get_optHeaderData_ofMyAlbum(myAlbum),
                             p_index, p_section, false);
    }
}

void AbstractBugsSubWidget::proc_clickedItemVideo(const QList<VideoItemData> &p_list, const QJsonArray &p_jsonArr,
                                                  tidal::AbstractItem::ClickMode p_clickMode, int p_index,
                                                  int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    // Tile and play button act alike and send the whole video list with the clicked position. As
    // with tracks, p_jsonArr must match p_list entry by entry. Favourite clicks have no branch
    // here.
    if (p_clickMode == tidal::AbstractItem::AllBox || p_clickMode == tidal::AbstractItem::PlayBtn)
        newPlayClient()->requestPlay_byVideos(p_jsonArr, p_index, OptMoreTypes::Play_RightNow_withReorder,
                                              AbstractProcLirkPlay::JustPlay);
    else if (p_clickMode == tidal::AbstractItem::MoreBtn)
        makeObj_optMorePopup(this, OptMoreTypes::Bugs_Video, ConvertData::get_optHeaderData_ofVideo(p_list.at(p_index)),
                             p_index, p_section, false);
}

// Handles a click in a track row, where the delegate reports one favourite action without a
// direction. The wanted state is therefore the opposite of the record's: a track with likes_yn
// true is sent as an unlike. This works for repeated clicks only if the page's
// updateFavorite_track() keeps the record up to date.
void AbstractBugsSubWidget::proc_clickedItemTrack_inList(const QList<TrackItemData> &p_list,
                                                         const QJsonArray &p_jsonArr,
                                                         tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode,
                                                         int p_index, int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const TrackItemData track = p_list.at(p_index);
    if (p_clickMode == tidal::AbstractTidalTrackDelegate::AllBox)
        playTracks(p_jsonArr, p_index, OptMoreTypes::Play_RightNow_withReorder);
    else if (p_clickMode == tidal::AbstractTidalTrackDelegate::MoreBtn)
        openTrackMenu(track, p_index, p_section);
    else if (p_clickMode == tidal::AbstractTidalTrackDelegate::FavBtn)
        changeLike(LikeKind::Track, track.track_id, !track.likes_yn, p_section, p_index);
}

// The row form of the artist click. It has a "more" menu, which the artist tile handler lacks, and
// like the track row it turns the record's present like around.
void AbstractBugsSubWidget::proc_clickedItemArtist_inList(const QList<ArtistItemData> &p_list,
                                                          tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode,
                                                          int p_index, int p_section)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const ArtistItemData artist = p_list.at(p_index);
    if (p_clickMode == tidal::AbstractTidalTrackDelegate::AllBox)
        movePage_artistDetail(artist.artist_id);
    else if (p_clickMode == tidal::AbstractTidalTrackDelegate::MoreBtn)
        makeObj_optMorePopup(this, OptMoreTypes::Bugs_Artist, ConvertData::get_optHeaderData_ofArtist(artist),
                             p_index, p_section, true);
    else if (p_clickMode == tidal::AbstractTidalTrackDelegate::FavBtn)
        changeLike(LikeKind::Artist, artist.artist_id, !artist.likes_yn, p_section, p_index);
}

// ---- detail headers ---------------------------------------------------------

namespace {
// True for both directions; the callers then compare with Favorite_toAdd to get the wanted state.
bool bugsIsFavoriteButton(AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    return p_clickMode == AbstractImageDetailInfo::Favorite_toAdd
           || p_clickMode == AbstractImageDetailInfo::Favorite_toDelete;
}

// True for both play buttons; the callers then compare with PlayShuffle to choose the order.
bool bugsIsPlayButton(AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    return p_clickMode == AbstractImageDetailInfo::PlayAll || p_clickMode == AbstractImageDetailInfo::PlayShuffle;
}
} // namespace

void AbstractBugsSubWidget::proc_detailInfo_btnClicked_album(const AlbumItemData &p_data,
                                                             const QJsonArray &p_jsonArr, int p_section,
                                                             AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    // With no positive id there is no album to act on, so every header button is ignored.
    if (p_data.album_id <= 0)
        return;
    // A header stands for one item, so the index is always 0. The section is what lets the page's
    // like hook tell the header from entry 0 of a list.
    if (bugsIsFavoriteButton(p_clickMode))
        changeLike(LikeKind::Album, p_data.album_id, p_clickMode == AbstractImageDetailInfo::Favorite_toAdd,
                   p_section, 0);
    else if (bugsIsPlayButton(p_clickMode))
        playTracks(p_jsonArr, 0, OptMoreTypes::Play_RightNow, p_clickMode == AbstractImageDetailInfo::PlayShuffle);
    else if (p_clickMode == AbstractImageDetailInfo::More)
        makeObj_optMorePopup(this, OptMoreTypes::Bugs_Album, ConvertData::get_optHeaderData_ofAlbum(p_data), 0,
                             p_section, true);
}

// Follows the album header, but has no branch for the "more" button.
void AbstractBugsSubWidget::proc_detailInfo_btnClicked_artist(const ArtistItemData &p_data,
                                                              const QJsonArray &p_jsonArr, int p_section,
                                                              AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    if (p_data.artist_id <= 0)
        return;
    if (bugsIsFavoriteButton(p_clickMode))
        changeLike(LikeKind::Artist, p_data.artist_id, p_clickMode == AbstractImageDetailInfo::Favorite_toAdd,
                   p_section, 0);
    else if (bugsIsPlayButton(p_clickMode))
        playTracks(p_jsonArr, 0, OptMoreTypes::Play_RightNow, p_clickMode == AbstractImageDetailInfo::PlayShuffle);
}

void AbstractBugsSubWidget::proc_detailInfo_btnClicked_pdAlbum(const PD_AlbumItemData &p_data,
                                                               const QJsonArray &p_jsonArr, int p_section,
                                                               AbstractImageDetailInfo::BtnClickMode p_clickMode)
{
    if (p_data.es_album_id <= 0)
        return;
    // The same three groups of buttons as on the album header, with es_album_id as the id and the
    // PD album menu.
    if (bugsIsFavoriteButton(p_clickMode))
        changeLike(LikeKind::PD_Album, p_data.es_album_id, p_clickMode == AbstractImageDetailInfo::Favorite_toAdd,
                   p_section, 0);
    else if (bugsIsPlayButton(p_clickMode))
        playTracks(p_jsonArr, 0, OptMoreTypes::Play_RightNow, p_clickMode == AbstractImageDetailInfo::PlayShuffle);
    else if (p_clickMode == AbstractImageDetailInfo::More)
        makeObj_optMorePopup(this, OptMoreTypes::Bugs_PD_Album, ConvertData::get_optHeaderData_ofPDAlbum(p_data), 0,
                             p_section, true);
}

// ---- "more" choices ---------------------------------------------------------

void AbstractBugsSubWidget::proc_optMorePopup_track(const QList<TrackItemData> &p_list, const QJsonArray &p_jsonArr,
                                                    int p_index, OptMoreTypes::ClickMode p_clickMode)
{
    // Checked again although the menu was opened from a valid row: the list or the login may have
    // changed while the menu was open.
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    const TrackItemData track = p_list.at(p_index);
    if (bugsIsTrackPlayChoice(p_clickMode)) {
        // The choice itself is the play mode, so "from here" and "only this one" are told apart by
        // the play client, not here.
        playTracks(p_jsonArr, p_index, p_clickMode);
    } else if (p_clickMode == OptMoreTypes::Go_Artist) {
        // A track may name several artists; the menu entry opens the first.
        movePage_artistDetail_first(track.list_artist_id);
    } else if (p_clickMode == OptMoreTypes::Go_Album) {
        movePage_albumDetail(track.album_id);
    } else if (p_clickMode == OptMoreTypes::Go_Ref_Videos && track.track_id > 0) {
        // The whole track record goes along, as the videos page is opened for this track.
        movePage_withData(ConvertData::getObjectJson_trackData(track), PAGECODE_BUGS_VIDEO_ALL_VIEW_OF_TRACK);
    }
}

void AbstractBugsSubWidget::proc_optMorePopup_video(const QList<VideoItemData> &p_list, const QJsonArray &p_jsonArr,
                                                    int p_index, OptMoreTypes::ClickMode p_clickMode)
{
    if (!checkLoginAndIndex(p_list.size(), p_index))
        return;
    // Videos accept the same play choices as tracks, as they too are queued from a position in a
    // list.
    if (bugsIsTrackPlayChoice(p_clickMode))
        newPlayClient()->requestPlay_byVideos(p_jsonArr, p_index, p_clickMode, AbstractProcLirkPlay::JustPlay);
    else if (p_clickMode == OptMoreTypes::Go_Artist)
        movePage_artistDetail_first(p_list.at(p_index).list_artist_id);
}

void AbstractBugsSubWidget::proc_optMorePopup_album(const QList<AlbumItemData> &p_list, int p_index,
                                                    OptMoreTypes::ClickMode p_clickMode)
{
    // Only looks the album up; the work is done by the method below, which a caller with a single
    // record and no list can use directly.
    if (checkLoginAndIndex(p_list.size(), p_index))
        proc_optMorePopup_albumData(p_list.at(p_index), p_clickMode);
}

void AbstractBugsSubWidget::proc_optMorePopup_albumData(const AlbumItemData &p_data,
                                                        OptMoreTypes::ClickMode p_clickMode)
{
    // Play choices meant for a row, 19 and up, are not accepted here and have no effect.
    if (bugsIsCollectionPlayChoice(p_clickMode))
        newPlayClient()->requestPlay_byAlbum(p_data.album_id, p_clickMode);
    else if (p_clickMode == OptMoreTypes::Go_Artist)
        movePage_artistDetail_first(p_data.list_artist_id);
}

void AbstractBugsSubWidget::proc_optMorePopup_artist(const QList<ArtistItemData> &p_list, int p_index,
                                                     OptMoreTypes::ClickMode p_clickMode)
{
    // Opening the artist's page is the only choice acted on.
    if (checkLoginAndIndex(p_list.size(), p_index) && p_clickMode == OptMoreTypes::Go_Artist)
        movePage_artistDetail(p_list.at(p_index).artist_id);
}

void AbstractBugsSubWidget::proc_optMorePopup_pdAlbum(const QList<PD_AlbumItemData> &p_list, int p_index,
                                                      OptMoreTypes::ClickMode p_clickMode)
{
    // Passes just the id on, since nothing else of the record is needed for playing.
    if (checkLoginAndIndex(p_list.size(), p_index))
        proc_optMorePopup_pdAlbumData(p_list.at(p_index).es_album_id, p_clickMode);
}

void AbstractBugsSubWidget::proc_optMorePopup_pdAlbumData(int p_es_album_id, OptMoreTypes::ClickMode p_clickMode)
{
    // Anything but a play choice is ignored: a PD album offers no artist or album page here.
    if (bugsIsCollectionPlayChoice(p_clickMode))
        newPlayClient()->requestPlay_byPDAlbum(p_es_album_id, p_clickMode);
}

void AbstractBugsSubWidget::proc_optMorePopup_myAlbum(const QList<MyAlbumItemData> &p_list, int p_index,
                                                      OptMoreTypes::ClickMode p_clickMode)
{
    // Both conditions must hold, and the login toast comes first even for a choice that would be
    // ignored.
    if (checkLoginAndIndex(p_list.size(), p_index) && bugsIsCollectionPlayChoice(p_clickMode))
        newPlayClient()->requestPlay_byMyAlbum(p_list.at(p_index).playlist_id, p_clickMode);
}

void AbstractBugsSubWidget::proc_playAll_tracks(const QJsonArray &p_jsonArr, bool p_flagShuffle)
{
    // Starts at position 0; with the shuffle flag the play client is told to mix the order.
    playTracks(p_jsonArr, 0, OptMoreTypes::Play_RightNow, p_flagShuffle);
}

void AbstractBugsSubWidget::proc_playAll_videos(const QJsonArray &p_jsonArr, bool p_flagShuffle)
{
    // Videos have a request of their own, so the shuffle flag is translated here once more instead
    // of in playTracks().
    newPlayClient()->requestPlay_byVideos(p_jsonArr, 0, OptMoreTypes::Play_RightNow,
                                          p_flagShuffle ? AbstractProcLirkPlay::ShufflePlay
                                                        : AbstractProcLirkPlay::JustPlay);
}

// ---- likes ------------------------------------------------------------------

void AbstractBugsSubWidget::applyLikeHook(LikeKind p_kind, const ItemPositionData &p_position)
{
    // Sends a like to the page's hook for its kind, both when it is made and when it is taken
    // back. A new kind needs a case here and in changeLike().
    switch (p_kind) {
    case LikeKind::Track:
        updateFavorite_track(p_position);
        break;
    case LikeKind::Album:
        updateFavorite_album(p_position);
        break;
    case LikeKind::PD_Album:
        updateFavorite_pd_album(p_position);
        break;
    case LikeKind::Artist:
        updateFavorite_artist(p_position);
        break;
    }
}

// Changes a like on screen first and on the server second, so the user sees no delay. For a like
// at index 4, the hook gets likes_yn true at once; if the server refuses, the same position goes
// to the hook again with false.
void AbstractBugsSubWidget::changeLike(LikeKind p_kind, int p_id, bool p_flagLike, int p_section, int p_index)
{
    ItemPositionData position;
    position.section = p_section;
    position.index = p_index;
    position.likes_yn = p_flagLike;
    // The id goes along as text, so that a hook can tell whether the index still holds the same
    // item.
    position.data_id = QString::number(p_id);
    applyLikeHook(p_kind, position);

    // Stamped with the body's generation, which the refusal below checks before it touches the
    // page.
    ProcBugsAPI *proc = newBugsClient(p_section);
    const QJsonObject passData = ConvertData::getObjectJson_favoriteUpdateData(position);
    // Runs later, after this method has returned, so position and kind are captured by copy.
    auto refused = [this, proc, p_kind, position](QJsonObject) {
        // After a logout, or a new login, the body that showed the like is gone and there is
        // nothing to turn back.
        if (!isReplyForBody(proc))
            return;
        // The state before the change is taken to be the opposite of the wanted one, so it need
        // not be stored.
        ItemPositionData before = position;
        before.likes_yn = !position.likes_yn;
        applyLikeHook(p_kind, before);
        showToastMsg(tr("The like could not be changed. Please try again."));
    };
    // Each kind has its own failure signal and requests. The signal is connected before the
    // request is sent, so an early failure is not missed.
    switch (p_kind) {
    case LikeKind::Track:
        connect(proc, &ProcBugsAPI::failedReq_favorite_track, this, refused);
        p_flagLike ? proc->request_addFavorite_track(p_id, passData) : proc->request_deleteFavorite_track(p_id, passData);
        break;
    case LikeKind::Album:
        connect(proc, &ProcBugsAPI::failedReq_favorite_album, this, refused);
        p_flagLike ? proc->request_addFavorite_album(p_id, passData) : proc->request_deleteFavorite_album(p_id, passData);
        break;
    case LikeKind::PD_Album:
        connect(proc, &ProcBugsAPI::failedReq_favorite_pdAlbum, this, refused);
        p_flagLike ? proc->request_addFavorite_pdAlbum(p_id, passData)
                   : proc->request_deleteFavorite_pdAlbum(p_id, passData);
        break;
    case LikeKind::Artist:
        connect(proc, &ProcBugsAPI::failedReq_favorite_artist, this, refused);
        p_flagLike ? proc->request_addFavorite_artist(p_id, passData)
                   : proc->request_deleteFavorite_artist(p_id, passData);
        break;
    }
}

namespace {
// The record of p_list at the change's index, when its id is the change's
// (a change without an id takes the record there).
template <typename Record, typename IdOf>
Record *bugsLikedRecord(QList<Record> &p_list, const ItemPositionData &p_position, IdOf p_idOf)
{
    // The index may come from before a reload, and the list may be shorter now or empty.
    if (p_position.index < 0 || p_position.index >= p_list.size())
        return nullptr;
    // A reference into the list itself, so that the caller's change stays. The returned pointer is
    // good only until the list is next changed.
    Record &record = p_list[p_position.index];
    // Guards against another item having moved to the index: with data_id "512" a record of id 77
    // is left alone and null comes back.
    const bool sameItem = p_position.data_id.isEmpty() || QString::number(p_idOf(record)) == p_position.data_id;
    return sameItem ? &record : nullptr;
}

void bugsRepaintRow(QListWidget *p_listWidget, int p_index, const QJsonObject &p_json)
{
    // Storing new row data makes the view redraw the row. item() gives null for a row that does
    // not exist, and a page without a row list passes a null widget.
    if (p_listWidget && p_listWidget->item(p_index))
        p_listWidget->item(p_index)->setData(Qt::UserRole, p_json);
}
} // namespace

// Updates the record first and then the row from it, so both show the same like. False means that
// nothing was changed, and the row is not touched either.
bool AbstractBugsSubWidget::applyLike_track(QList<TrackItemData> &p_list, QListWidget *p_listWidget,
                                            const ItemPositionData &p_position)
{
    TrackItemData *track = bugsLikedRecord(p_list, p_position, [](const TrackItemData &r) { return r.track_id; });
    if (!track)
        return false;
    track->likes_yn = p_position.likes_yn;
    bugsRepaintRow(p_listWidget, p_position.index, ConvertData::getObjectJson_trackData(*track));
    return true;
}

// Changes only the record. The returned pointer turns into true or false, which tells the caller
// whether to update the tile as well.
bool AbstractBugsSubWidget::applyLike_album(QList<AlbumItemData> &p_list, const ItemPositionData &p_position)
{
    AlbumItemData *album = bugsLikedRecord(p_list, p_position, [](const AlbumItemData &r) { return r.album_id; });
    if (album)
        album->likes_yn = p_position.likes_yn;
    return album;
}

// The same as for albums, with es_album_id as the id to compare.
bool AbstractBugsSubWidget::applyLike_pdAlbum(QList<PD_AlbumItemData> &p_list, const ItemPositionData &p_position)
{
    PD_AlbumItemData *pdAlbum =
        bugsLikedRecord(p_list, p_position, [](const PD_AlbumItemData &r) { return r.es_album_id; });
    if (pdAlbum)
        pdAlbum->likes_yn = p_position.likes_yn;
    return pdAlbum;
}

// Like the track version, it refreshes the row too, because artists can be shown as rows.
bool AbstractBugsSubWidget::applyLike_artist(QList<ArtistItemData> &p_list, QListWidget *p_listWidget,
                                             const ItemPositionData &p_position)
{
    ArtistItemData *artist = bugsLikedRecord(p_list, p_position, [](const ArtistItemData &r) { return r.artist_id; });
    if (!artist)
        return false;
    artist->likes_yn = p_position.likes_yn;
    bugsRepaintRow(p_listWidget, p_position.index, ConvertData::getObjectJson_artistData(*artist));
    return true;
}

// ---- navigation -------------------------------------------------------------

void AbstractBugsSubWidget::movePage_withData(QJsonObject p_data, const QString &p_pageCode)
{
    // The page code is put into the same object as the data, replacing a value already under that
    // key. p_data is a copy, so the caller's object stays as it was.
    p_data.insert(KEY_PAGE_CODE, p_pageCode);
    emit signal_clickedMovePage(p_data);
}

void AbstractBugsSubWidget::movePage_albumDetail(int p_album_id)
{
    // An id of 0 or less names no album, so no move is made.
    if (p_album_id <= 0)
        return;
    // The detail page gets a record with just the id; the other fields keep their defaults.
    AlbumItemData album;
    album.album_id = p_album_id;
    movePage_withData(ConvertData::getObjectJson_albumData(album), PAGECODE_BUGS_ALBUM_DETAIL);
}

void AbstractBugsSubWidget::movePage_artistDetail(int p_artist_id)
{
    // The same rule as for albums, which also covers a first artist id of 0 coming from
    // movePage_artistDetail_first().
    if (p_artist_id <= 0)
        return;
    ArtistItemData artist;
    artist.artist_id = p_artist_id;
    movePage_withData(ConvertData::getObjectJson_artistData(artist), PAGECODE_BUGS_ARTIST_DETAIL);
}

void AbstractBugsSubWidget::movePage_artistDetail_first(const QList<int> &p_artistIds)
{
    // With ids 31 and 48 the page of 31 opens; an empty list does nothing.
    if (!p_artistIds.isEmpty())
        movePage_artistDetail(p_artistIds.first());
}

void AbstractBugsSubWidget::movePage_pdAlbumAllView(const PageInfo_PDAlbumAllView &p_info)
{
    // The page info says which albums the list page should ask for, so here no id is checked.
    movePage_withData(ConvertData::getObjectJson_pageInfo_pdAlbumAllView(p_info), PAGECODE_BUGS_PD_ALBUM_ALL_VIEW);
}

void AbstractBugsSubWidget::movePage_trackAllView(const PageInfo_TrackAllView &p_info)
{
    // The counterpart for tracks; the receiving page must read the same page info back from the
    // JSON.
    movePage_withData(ConvertData::getObjectJson_pageInfo_trackAllView(p_info), PAGECODE_BUGS_TRACK_ALL_VIEW);
}

} // namespace bugs
