/*
 * Shows the member's page of the settings: a login notice while nobody is logged in, otherwise a
 * stack with the profile view at index 0 and the edit form at index 1. A login, a page change or a
 * finished save asks the cloud again for the profile and both playlist kinds, and the replies fill
 * the widgets. Most replies pass through slot_responseHttp, which picks a handler by request id.
 * The guards drop outdated replies to the reloads, while global.user holds the member data that
 * requests and handlers share. Logging out and deleting the account end in the same clearing step.
 */
#include "setting/settingmypage.h"

#include "core/cloudapi.h"
#include "core/global.h"
#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/memberdevicenotice.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"
#include "core/usertable.h"
#include "setting/loginnotice.h"
#include "setting/mypageeditform.h"
#include "setting/mypageplaylistsection.h"
#include "setting/settingui.h"
#include "widget/coverfetcher.h"
#include "widget/dialogconfirm.h"
#include "widget/framelirktubeplaylist.h"
#include "widget/framemyplaylist.h"
#include "widget/myphotoedit.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

const int MYPAGE_IMAGE_SIZE = 270;
const int MYPAGE_THUMB_SIZE = 120;
// Key of the main picture in coverFetcher. The row photos use their index from 0 upwards as key,
// so a negative value cannot collide with them.
const int MYPAGE_MAIN_IMAGE_KEY = -1;

bool isWebPicture(const QString &p_url)
{
    const QUrl url(p_url);
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// The picture filling a circle of the profile image's size.
QPixmap circlePicture(const QImage &p_image)
{
    // Expanding keeps the proportions and lets the longer side exceed the circle: a 400x200
    // picture becomes 540x270. The brush starts at the top left corner, so the left 270 columns of
    // it are what the circle shows.
    const QPixmap scaled = QPixmap::fromImage(p_image).scaled(MYPAGE_IMAGE_SIZE, MYPAGE_IMAGE_SIZE,
                                                              Qt::KeepAspectRatioByExpanding, Qt::FastTransformation);
    QPixmap circle(MYPAGE_IMAGE_SIZE, MYPAGE_IMAGE_SIZE);
    // A new QPixmap holds undefined pixels. The transparent fill keeps the corners outside the
    // circle clear.
    circle.fill(Qt::transparent);
    QPainter painter(&circle);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(scaled));
    // The corner radius is half the side, 270 / 2 = 135, which turns the rounded square into a
    // full circle.
    painter.drawRoundedRect(0, 0, MYPAGE_IMAGE_SIZE, MYPAGE_IMAGE_SIZE, MYPAGE_IMAGE_SIZE / 2, MYPAGE_IMAGE_SIZE / 2);
    return circle;
}

// Asks the member before a step that cannot simply be taken back. Only the result 1 counts as a
// yes; whatever else ends the dialog is a refusal, and the callers then do nothing.
bool confirmed(QWidget *p_parent, const QString &p_title, const QString &p_text)
{
    DialogConfirm dialog(p_parent, 0);
    dialog.setTitle(p_title);
    dialog.setText(p_text);
    return dialog.exec() == 1;
}

// Builds the form body of the legacy requests from name and value pairs, in the order given. Every
// value goes through UrlUtil::addValue, so callers pass plain text.
QUrlQuery formOf(const QList<QPair<QString, QString>> &p_items)
{
    QUrlQuery query;
    for (const auto &item : p_items)
        UrlUtil::addValue(query, item.first, item.second);
    return query;
}

} // namespace

// The constructor builds the widgets and picks the visible half, but requests nothing itself. The
// data arrives after signal_logined or a call of refreshLoginState, so a page made while a member
// is already logged in needs that call to be filled.
SettingMyPage::SettingMyPage(QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
    , coverFetcher(new CoverFetcher(this))
{
    connect(linker, &Linker::signal_logined, this, &SettingMyPage::slot_getMyInfo_loginAfter);
    connect(linker, &Linker::signal_myPlaylistChanged, this, &SettingMyPage::slot_myPlaylistChanged);
    setUIControl();
}

// ---- Structure --------------------------------------------------------------

void SettingMyPage::setUIControl()
{
    widget_loginBefore = new LoginNotice();
    stackedWidget = new QStackedWidget();
    stackedWidget->setObjectName(QStringLiteral("stackedWidget_myPage"));
    // The order of these two steps fixes the stack's indexes: the view page becomes 0 and the
    // form, which createEditPage adds itself, becomes 1. The goPageIndex of the Edit button and
    // the setCurrentIndex(0) in refreshLoginState rely on it. The stack must also exist before
    // createEditPage runs.
    stackedWidget->addWidget(createViewPage());
    createEditPage();
    widget_loginAfter = new QWidget();
    widget_loginAfter->setObjectName(QStringLiteral("widget_loginAfter"));
    auto *vl_after = new QVBoxLayout(widget_loginAfter);
    vl_after->setContentsMargins(0, 0, 0, 0);
    vl_after->addWidget(stackedWidget);

    QVBoxLayout *vl_column = SettingUi::createPageFrame(this);
    vl_column->addWidget(widget_loginBefore);
    vl_column->addWidget(widget_loginAfter);
    showLoggedIn(global.user.isLogined());
}

// Builds the profile panel and the two playlist sections below it. What a "view all" click has to
// report is stored as dynamic properties on the buttons, and the click slots read it back by the
// same property names, so a name changed here must be changed there too.
QWidget *SettingMyPage::createViewPage()
{
    MyPagePlaylistSection::Look music;
    music.title = tr("Music Playlist");
    music.firstMessage = tr("There is no Music Playlist.");
    music.messageHeight = 286;
    music.tileSpacing = 20;
    music.tileMargins = QMargins(10, 10, 0, 0);
    section_music = new MyPagePlaylistSection(music);
    section_music->setObjectName(QStringLiteral("section_music"));
    section_music->viewAllButton()->setProperty("viewAllMode", QStringLiteral("viewAll_myPlayList"));
    connect(section_music->viewAllButton(), &QPushButton::clicked, this, &SettingMyPage::slot_clickedViewAll_music);

    MyPagePlaylistSection::Look lirktube;
    lirktube.title = tr("LirkTube Playlist");
    lirktube.firstMessage = tr("There is no LirkTube Playlist.");
    lirktube.messageHeight = 263;
    section_lirktube = new MyPagePlaylistSection(lirktube);
    section_lirktube->setObjectName(QStringLiteral("section_lirktube"));
    QPushButton *btn_viewAllTube = section_lirktube->viewAllButton();
    btn_viewAllTube->setProperty("index", 0);
    btn_viewAllTube->setProperty("type", QStringLiteral("myPlayList"));
    btn_viewAllTube->setProperty("title", lirktube.title);
    btn_viewAllTube->setProperty("viewAllMode", QStringLiteral("viewAll_home_playList"));
    connect(btn_viewAllTube, &QPushButton::clicked, this, &SettingMyPage::slot_clickedViewAll_lirktube);

    auto *page = new QWidget();
    auto *vl_page = new QVBoxLayout(page);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setSpacing(0);
    vl_page->setAlignment(Qt::AlignTop);
    vl_page->addWidget(createProfilePanel());
    vl_page->addSpacing(40);
    vl_page->addWidget(section_music);
    vl_page->addSpacing(30);
    vl_page->addWidget(section_lirktube, 9);
    return page;
}

QWidget *SettingMyPage::createProfilePanel()
{
    lb_image = new QLabel();
    lb_image->setObjectName(QStringLiteral("lb_image"));
    lb_image->setFixedSize(MYPAGE_IMAGE_SIZE, MYPAGE_IMAGE_SIZE);
    lb_imageOutline = new QLabel();
    lb_imageOutline->setObjectName(QStringLiteral("lb_imageOutline"));
    lb_imageOutline->setFixedSize(MYPAGE_IMAGE_SIZE, MYPAGE_IMAGE_SIZE);
    QPushButton *btn_edit = MyPageEditForm::createButton(tr("Edit"), QStringLiteral("btn_edit"));
    btn_edit->setProperty("goPageIndex", 1);
    connect(btn_edit, &QPushButton::clicked, this, &SettingMyPage::slot_changePageEdit);
    QPushButton *btn_logout = MyPageEditForm::createButton(tr("Log out"), QStringLiteral("btn_logout"));
    connect(btn_logout, &QPushButton::clicked, this, &SettingMyPage::slot_logout);
    auto *hl_buttons = new QHBoxLayout();
    hl_buttons->setSpacing(25);
    hl_buttons->addWidget(btn_edit);
    hl_buttons->addWidget(btn_logout);
    auto *vl_buttons = new QVBoxLayout();
    vl_buttons->setContentsMargins(0, 0, 0, 47);
    vl_buttons->addLayout(hl_buttons);

    lb_nickname = new QLabel();
    lb_nickname->setObjectName(QStringLiteral("lb_nickname"));
    lb_nickname->setContentsMargins(25, 0, 0, 0);
    lb_nickname->setStyleSheet(QStringLiteral("font-size:36px;color:#FFFFFF;background-color:transparent;"));
    lb_intro = new QLabel();
    lb_intro->setObjectName(QStringLiteral("lb_intro"));
    lb_intro->setWordWrap(true);
    lb_intro->setContentsMargins(25, 0, 0, 0);
    lb_intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lb_intro->setStyleSheet(QStringLiteral("font-size:20px;color:#CCCCCC;background-color:transparent;"));

    auto *grid = new QGridLayout();
    grid->setSpacing(0);
    // Picture and outline take the same cell over four rows, so the outline frame lies over the
    // picture instead of beside it.
    grid->addWidget(lb_image, 0, 0, 4, 1);
    grid->addWidget(lb_imageOutline, 0, 0, 4, 1);
    grid->addLayout(vl_buttons, 0, 1, 1, 2, Qt::AlignRight);
    grid->addWidget(lb_nickname, 1, 1);
    grid->addWidget(lb_intro, 2, 1, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(3, 1);
    lb_imageOutline->raise();

    // The row starts empty and loadPhotos fills it. Its position in the panel's layout matters:
    // loadPhotos asks hl_photos for its parent widget, which exists only once the row belongs to a
    // layout set on a widget.
    hl_photos = new QHBoxLayout();
    hl_photos->setSpacing(18);
    hl_photos->setAlignment(Qt::AlignLeft);

    auto *panel = new QWidget();
    panel->setObjectName(QStringLiteral("widget_myInfoView"));
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#widget_myInfoView { %1 }").arg(SettingUi::memberGradient()));
    auto *vl_panel = new QVBoxLayout(panel);
    vl_panel->setContentsMargins(40, 30, 30, 40);
    vl_panel->setSpacing(0);
    vl_panel->addLayout(grid);
    vl_panel->addSpacing(37);
    vl_panel->addLayout(hl_photos);
    return panel;
}

void SettingMyPage::createEditPage()
{
    editForm = new MyPageEditForm();
    connect(editForm->cancelButton(), &QPushButton::clicked, this, &SettingMyPage::slot_changePageEdit);
    connect(editForm->confirmButton(), &QPushButton::clicked, this, &SettingMyPage::slot_saveMyInfo);
    connect(editForm->checkButton(), &QPushButton::clicked, this, &SettingMyPage::slot_duplicateNickName);
    connect(editForm->deleteAccountButton(), &QPushButton::clicked, this, &SettingMyPage::slot_deleteMyInfo);
    stackedWidget->addWidget(editForm);
}

void SettingMyPage::showLoggedIn(bool p_flagLoggedIn)
{
    widget_loginBefore->setVisible(!p_flagLoggedIn);
    widget_loginAfter->setVisible(p_flagLoggedIn);
}

// ---- Login state and requests -----------------------------------------------

void SettingMyPage::refreshLoginState()
{
    const bool flagLogined = global.user.isLogined();
    showLoggedIn(flagLogined);
    stackedWidget->setCurrentIndex(0);
    if (flagLogined)
        slot_getMyInfo_loginAfter();
}

// Starts the three reloads, which run independently: each has its own guard and may answer in any
// order. Without a login there is no user name to ask with, so nothing is sent.
void SettingMyPage::slot_getMyInfo_loginAfter()
{
    if (!global.user.isLogined())
        return;
    requestMyInfo();
    requestMyMusicPlaylists();
    requestMyLirkTubePlaylists();
}

// A request whose reply reaches slot_responseHttp while it is the newest of
// p_guard (any reply without a guard).
static NetworkHttp *createMyPageRequest(SettingMyPage *p_page, StaleReplyGuard *p_guard,
                                        std::function<void(const HttpResult &)> p_handle)
{
    // The token is taken when the request is made, and the reply is compared with it. If two music
    // reloads overlap, the second begin makes the first token outdated, so a late first reply is
    // dropped and cannot overwrite the newer tiles. The lambda keeps the guard by pointer, which
    // works because the guards are members of the page.
    const StaleReplyGuard::Token token = p_guard ? p_guard->begin() : 0;
    return NetworkHttp::create(p_page, [p_guard, token, p_handle](const HttpResult &p_result) {
        if (!p_guard || p_guard->isCurrent(token))
            p_handle(p_result);
    });
}

void SettingMyPage::requestMyInfo()
{
    auto *http = createMyPageRequest(this, &guard_myInfo, [this](const HttpResult &r) { slot_responseHttp(r); });
    http->request(HTTP_MY_INFO, CloudApi::url(global.api_legacyMod, CloudApi::path_userGet).toString(QUrl::FullyEncoded),
                  formOf({{"username", global.user.getUserName()}}), true, true);
}

void SettingMyPage::requestMyMusicPlaylists()
{
    // The message replaces the old tiles at once, so the section shows no outdated playlists while
    // the reply is awaited.
    section_music->showMessage(tr("Gathering Information"));
    const CloudApi::Request request = CloudApi::myPlaylistsFirst();
    auto *http = createMyPageRequest(this, &guard_music, [this](const HttpResult &r) { slot_responseHttp(r); });
    http->request(HTTP_MUSIC_PLAYLISTS, request.url.toString(QUrl::FullyEncoded), request.body, true, true);
}

void SettingMyPage::requestMyLirkTubePlaylists()
{
    section_lirktube->showMessage(tr("Gathering Information"));
    QUrlQuery range;
    range.addQueryItem(QStringLiteral("range_start"), QStringLiteral("0"));
    range.addQueryItem(QStringLiteral("range_end"), QStringLiteral("10"));
    const QUrl url = CloudApi::url(global.api_legacyMod, CloudApi::path_playlistFetch, range);
    auto *http = createMyPageRequest(this, &guard_lirktube, [this](const HttpResult &r) { slot_responseHttp(r); });
    http->request(HTTP_LIRKTUBE_PLAYLISTS, url.toString(QUrl::FullyEncoded),
                  formOf({{"type", "youtube"}, {"username", global.user.getUserName()}}), true, true);
}

// Reloads the playlists only. The profile is left alone because a profile reply resets the edit
// form and would discard what is being typed there.
void SettingMyPage::slot_myPlaylistChanged()
{
    if (!global.user.isLogined())
        return;
    requestMyMusicPlaylists();
    requestMyLirkTubePlaylists();
}

void SettingMyPage::requestSetLirkUserInfo(const QString &p_userName, const QString &p_email,
                                           const QString &p_accesskey)
{
    MemberDeviceNotice::send(p_userName, p_email, p_accesskey);
}

// Hands a reply to its handler by request id; an id not listed is ignored. The save request does
// not come through here, since its lambda needs the values that were sent. The photo deletion does
// its own work first and then passes its reply on for the error message.
void SettingMyPage::slot_responseHttp(const HttpResult &p_result)
{
    const QJsonObject &reply = p_result.json;
    if (p_result.id == HTTP_MY_INFO)
        responseMyInfo(reply);
    else if (p_result.id == HTTP_NICKNAME_CHECK)
        responseNicknameCheck(reply);
    else if (p_result.id == HTTP_DELETE_PHOTO)
        responseDeletePhoto(reply);
    else if (p_result.id == HTTP_MUSIC_PLAYLISTS)
        responseMyMusicPlaylists(reply);
    else if (p_result.id == HTTP_LIRKTUBE_PLAYLISTS)
        responseMyLirkTubePlaylists(reply);
    else if (p_result.id == HTTP_DELETE_MY_INFO)
        responseDeleteMyInfo(reply);
}

// ---- Profile ----------------------------------------------------------------

void SettingMyPage::responseMyInfo(const QJsonObject &p_reply)
{
    // A refused profile request puts the login notice in place of the page, without touching the
    // data in global.user.
    if (!JsonUtil::isFlagOk(p_reply)) {
        showLoggedIn(false);
        return;
    }
    global.user.setProfileData(p_reply);
    showLoggedIn(true);
    // The reset has to come before the fields are filled, as it clears the bio, the pictures and
    // the form. A key absent from the reply then leaves the bio and the pictures in their reset
    // state instead of showing those of an earlier reply.
    resetProfile();
    if (p_reply.contains("username")) {
        currentNickname = JsonUtil::getString(p_reply, "username");
        OutsideText::setLabel(lb_nickname, currentNickname);
        editForm->nicknameField()->setText(currentNickname);
        // A name longer than the field takes is cut there: that cut is no rename.
        filledNickname = editForm->nicknameField()->text();
    }
    if (p_reply.contains("bio")) {
        OutsideText::setLabel(lb_intro, JsonUtil::getString(p_reply, "bio"));
        editForm->introField()->setText(JsonUtil::getString(p_reply, "bio"));
        filledBio = editForm->introField()->text();
    }
    if (p_reply.contains("email"))
        editForm->setEmail(JsonUtil::getString(p_reply, "email"));
    // An address that is no web picture starts no fetch, so the default image set by resetProfile
    // stays.
    const QString mainImage = JsonUtil::getString(p_reply, "main_profileimg");
    if (isWebPicture(mainImage))
        coverFetcher->fetch(MYPAGE_MAIN_IMAGE_KEY, QUrl(mainImage),
                            [this](const QImage &p_image) { slot_loadImageMainProfile(p_image); });
    if (p_reply.contains("profileimgs")) {
        QStringList urls;
        for (const QJsonValue &url : p_reply.value("profileimgs").toArray())
            urls << url.toString();
        loadPhotos(urls);
    }
}

void SettingMyPage::resetProfile()
{
    // Pending pictures are dropped before the row is emptied. Their keys are positions in the row:
    // photo 2 of the old list, arriving late, would otherwise be painted on thumbnail 2 of the new
    // one.
    coverFetcher->dropAll();
    lb_intro->clear();
    filledBio.clear();
    lb_image->setPixmap(UiUtil::loadPixmap(QStringLiteral(":/images/setting/LV_VIP_image.png")));
    lb_imageOutline->setPixmap(UiUtil::loadPixmap(QStringLiteral(":/images/setting/LV_VIP_outline.png")));
    UiUtil::clearLayout(hl_photos);
    editForm->reset();
}

// Adds each photo twice, as a thumbnail in the view page's row and as a tile in the edit form. The
// row must be empty beforehand, which resetProfile sees to, because the index of an address also
// serves as its position in the row.
void SettingMyPage::loadPhotos(const QStringList &p_urls)
{
    for (int i = 0; i < p_urls.size(); ++i) {
        auto *thumbnail = new QLabel(hl_photos->parentWidget());
        thumbnail->setObjectName(QStringLiteral("lb_thumbnail"));
        thumbnail->setFixedSize(MYPAGE_THUMB_SIZE, MYPAGE_THUMB_SIZE);
        thumbnail->setStyleSheet(QStringLiteral("background-color:#333333;"));
        hl_photos->addWidget(thumbnail);

        auto *tile = new MyPhotoEdit(editForm->photoParent());
        tile->setImageUrl(p_urls.at(i));
        connect(tile, &MyPhotoEdit::signal_deletePhoto, this, &SettingMyPage::slot_deletePhoto);
        editForm->addPhoto(tile);
        // The thumbnail has been added even if the address is refused here, which keeps positions
        // and indexes equal. With a web address, an empty string and another web address, the
        // second square stays grey and the third picture still reaches position 2.
        if (isWebPicture(p_urls.at(i)))
            coverFetcher->fetch(i, QUrl(p_urls.at(i)),
                                [this, i](const QImage &p_image) { slot_loadImagePhotos(i, p_image); });
    }
}

void SettingMyPage::slot_loadImageMainProfile(const QImage &p_image)
{
    const QPixmap circle = circlePicture(p_image);
    lb_image->setPixmap(circle);
    editForm->setImage(circle);
}

void SettingMyPage::slot_loadImagePhotos(int p_index, const QImage &p_image)
{
    // The picture arrives later than the call that asked for it, so the position is checked
    // against the row as it is now.
    if (p_index < 0 || p_index >= hl_photos->count())
        return;
    if (auto *thumbnail = qobject_cast<QLabel *>(hl_photos->itemAt(p_index)->widget()))
        thumbnail->setPixmap(QPixmap::fromImage(p_image).scaled(MYPAGE_THUMB_SIZE, MYPAGE_THUMB_SIZE,
                                                                Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// ---- Playlists --------------------------------------------------------------

void SettingMyPage::responseMyMusicPlaylists(const QJsonObject &p_reply)
{
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.contains("totalcount")) {
        section_music->showMessage(tr("The music playlist information could not be verified."));
        return;
    }
    // Going through QVariant accepts the count as a number or as a numeric string, so 0 and "0"
    // both lead to the message. Text that is no number also gives 0.
    if (p_reply.value("totalcount").toVariant().toInt() == 0) {
        section_music->showMessage(tr("There is no music playlist."));
        return;
    }
    if (!p_reply.contains("playlists"))
        return;
    // Old tiles go before the new ones are added, since the same section is filled again on every
    // reload. showTiles comes last, in place of the message the request had put up.
    section_music->clearTiles();
    for (const QJsonValue &playlist : p_reply.value("playlists").toArray()) {
        auto *tile = new FrameMyPlayList(section_music->tileParent());
        tile->setData(playlist.toObject());
        tile->setHover();
        section_music->addTile(tile);
    }
    section_music->showTiles();
}

void SettingMyPage::responseMyLirkTubePlaylists(const QJsonObject &p_reply)
{
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.contains("playlists")) {
        section_lirktube->showMessage(tr("Unable to verify the LirkTube playlist information."));
        return;
    }
    const QJsonArray playlists = p_reply.value("playlists").toArray();
    if (playlists.isEmpty()) {
        section_lirktube->showMessage(tr("There is no LirkTube Playlist."));
        return;
    }
    section_lirktube->clearTiles();
    for (const QJsonValue &value : playlists) {
        const QJsonObject playlist = value.toObject();
        // The request already asks for this type, but each entry is checked again, and those of
        // another type get no tile.
        if (playlist.value("type").toString() != QLatin1String("youtube"))
            continue;
        auto *tile = new FrameLirkTubePlayList(23, false, section_lirktube->tileParent());
        tile->setData(playlist);
        tile->setHover();
        section_lirktube->addTile(tile);
    }
    section_lirktube->showTiles();
}

// Works only as the target of the button's clicked signal: the mode comes from a property of
// sender(), set in createViewPage.
void SettingMyPage::slot_clickedViewAll_music()
{
    emit signal_clickedViewAll_music(sender()->property("viewAllMode").toString());
}

void SettingMyPage::slot_clickedViewAll_lirktube()
{
    const QObject *button = sender();
    emit signal_clickedViewAll_lirktube(QJsonObject{{"viewAllMode", button->property("viewAllMode").toString()},
                                                    {"index", button->property("index").toInt()},
                                                    {"type", button->property("type").toString()},
                                                    {"title", button->property("title").toString()}});
}

// ---- Pages, logout ----------------------------------------------------------

void SettingMyPage::slot_changePageEdit()
{
    const int index = sender() ? sender()->property("goPageIndex").toInt() : 0;
    slot_getMyInfo_loginAfter();
    stackedWidget->setCurrentIndex(index);
}

void SettingMyPage::slot_logout()
{
    if (confirmed(this, tr("Log out"), tr("Are you sure you want to log out?")))
        clearLoginInfo();
}

void SettingMyPage::clearLoginInfo()
{
    // Replies still under way belong to the member who left.
    guard_myInfo.dropAll();
    guard_music.dropAll();
    guard_lirktube.dropAll();
    // The user data is emptied before refreshLoginState, which reads the login state from
    // global.user to choose the visible half. The signal goes out last, when listeners find the
    // new state in place.
    global.user.setData(QJsonObject());
    UserTable::clear();
    requestSetLirkUserInfo(QString(), QString(), QString());
    refreshLoginState();
    emit signal_changeMyInfoData();
}

// ---- Editing ----------------------------------------------------------------

void SettingMyPage::slot_duplicateNickName()
{
    const QString nickname = editForm->nicknameField()->text();
    // The member's own name is answered here without asking the cloud.
    if (nickname == currentNickname) {
        ToastMsg::show(this, QString(), tr("This nickname is already in use."));
        return;
    }
    const QUrl url = CloudApi::memberNicknameCheck(nickname);
    if (!url.isValid()) {
        ToastMsg::show(this, QString(), tr("please check your nickname."));
        return;
    }
    auto *http = createMyPageRequest(this, nullptr, [this](const HttpResult &r) { slot_responseHttp(r); });
    http->request(HTTP_NICKNAME_CHECK, url.toString(QUrl::FullyEncoded), QJsonObject(), false, true);
}

// Tells three cases apart: a failed reply asks for another try, status "OK" means the name is
// free, and a successful reply with any other status, or none, counts as taken.
void SettingMyPage::responseNicknameCheck(const QJsonObject &p_reply)
{
    if (!JsonUtil::isFlagOk(p_reply))
        ToastMsg::show(this, QString(), tr("Please try again.(SMCN)"));
    else if (JsonUtil::getString(p_reply, "status") == QLatin1String("OK"))
        ToastMsg::show(this, QString(), tr("The nickname is available to use."));
    else
        ToastMsg::show(this, QString(), tr("This nickname is already in use."));
}

// Sends only what was changed, next to the member's number. With nothing changed the request still
// goes out, and its successful reply leads back to the view page. The name is trimmed just for the
// test on emptiness and sent as typed, whereas the password is sent without its outer blanks.
void SettingMyPage::slot_saveMyInfo()
{
    const QString nickname = editForm->nicknameField()->text();
    const QString bio = editForm->introField()->text();
    const QString password = editForm->passwordField()->text().trimmed();
    // An empty name would leave the member without one (and logged out).
    if (nickname.trimmed().isEmpty()) {
        ToastMsg::show(this, QString(), tr("please check your nickname."));
        return;
    }
    QList<QPair<QString, QString>> items{{"no", QString::number(global.user.getNo())}};
    // A name counts as new only if it differs from both the stored name and the text the form was
    // filled with. If the stored name is "abcdefgh" and the field kept "abcdef", an untouched
    // field differs from the first but equals the second, so no rename is sent. The bio follows
    // the same rule.
    const bool flagRename = nickname != global.user.getUserName() && nickname != filledNickname;
    const bool flagNewBio = bio != global.user.getBio() && bio != filledBio;
    if (flagRename)
        items.append({"username", nickname});
    // A password of blanks only is no new password.
    if (!password.isEmpty()) {
        pendingPasswordDigest = UserTable::passwordDigest(password);
        items.append({"pw", pendingPasswordDigest});
    }
    if (flagNewBio)
        items.append({"bio", bio});
    // The lambda copies the values and flags, as the fields may change before the reply. A failed
    // save leaves the form open and global.user unchanged. The new name must be stored before
    // responseSaveMyInfo runs, because the device notice and the profile reload started there use
    // the name in global.user, and the old one may no longer exist in the cloud.
    auto *http = createMyPageRequest(this, nullptr, [=](const HttpResult &r) {
        if (!JsonUtil::isFlagOk(r.json))
            return;
        // What was sent is what the cloud now holds, whatever was typed since.
        if (flagRename)
            global.user.setUserName(nickname);
        if (flagNewBio)
            global.user.setBio(bio);
        responseSaveMyInfo(r.json);
    });
    http->request(HTTP_SAVE_MY_INFO,
                  CloudApi::url(global.api_legacyMod, CloudApi::path_userUpdateProperty).toString(QUrl::FullyEncoded),
                  formOf(items), true, true);
}

void SettingMyPage::responseSaveMyInfo(const QJsonObject &)
{
    if (!pendingPasswordDigest.isEmpty())
        rewriteStoredPassword(pendingPasswordDigest);
    requestSetLirkUserInfo(global.user.getUserName(), global.user.getEmail(), global.user.getAccessToken());
    refreshLoginState();
    emit signal_changeMyInfoData();
}

void SettingMyPage::rewriteStoredPassword(const QString &p_digest)
{
    // Only a kept login (a row) follows the new password; without one no
    // password stand-in is stored.
    UserTable::readLoginAsync(this, [this, p_digest](const QString &p_email, const QString &p_storedDigest) {
        // An empty address means that no login is kept. An equal digest means the row already
        // matches, so the write is spared.
        if (p_email.isEmpty() || p_storedDigest == p_digest)
            return;
        UserTable::saveLoginAsync(global.user.getEmail(), p_digest, true, this);
    });
}

void SettingMyPage::slot_deletePhoto(QString p_imgPath)
{
    auto *tile = qobject_cast<MyPhotoEdit *>(sender());
    if (!confirmed(this, tr("Notification"), tr("Are you sure you want to delete it?")))
        return;
    const QJsonObject body{{"status", "OK"}, {"message", "OK"}, {"member", QJsonObject{{"profileimgs", QJsonArray{p_imgPath}}}}};
    // The photo stays on the page until the cloud says it is gone.
    const QPointer<MyPhotoEdit> shown(tile);
    auto *http = createMyPageRequest(this, nullptr, [this, shown](const HttpResult &r) {
        if (shown && JsonUtil::isFlagOk(r.json))
            editForm->removePhoto(shown);
        slot_responseHttp(r);
    });
    http->requestPut(HTTP_DELETE_PHOTO,
                     CloudApi::url(CloudApi::memberApiRoot(), CloudApi::path_profileDelete).toString(QUrl::FullyEncoded),
                     body, true);
}

// Speaks up only on failure; on success the vanished tile is the answer.
void SettingMyPage::responseDeletePhoto(const QJsonObject &p_reply)
{
    if (!JsonUtil::isFlagOk(p_reply))
        ToastMsg::show(this, QString(), tr("Please try again.(SMDP)"));
}

void SettingMyPage::slot_deleteMyInfo()
{
    if (!confirmed(this, tr("Notification"), tr("Are you sure you want to delete your account?")))
        return;
    auto *http = createMyPageRequest(this, nullptr, [this](const HttpResult &r) { slot_responseHttp(r); });
    http->request(HTTP_DELETE_MY_INFO,
                  CloudApi::url(global.api_legacyMod, CloudApi::path_userDelete).toString(QUrl::FullyEncoded),
                  formOf({{"username", global.user.getUserName()}}), true, true);
}

void SettingMyPage::responseDeleteMyInfo(const QJsonObject &p_reply)
{
    // Both the reply's flag and its status must agree before the login is cleared. The account is
    // then left by the same route as a logout; any other reply keeps the member logged in.
    if (JsonUtil::isFlagOk(p_reply) && JsonUtil::getString(p_reply, "status") == QLatin1String("OK"))
        clearLoginInfo();
}
