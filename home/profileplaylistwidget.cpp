/*
 * Loads and shows one member's playlists page by page beneath a profile row. A click on the
 * profile row empties the panel and, if it was closed, requests page 0; the "more" button requests
 * the following pages. Replies come back through slot_responseHttp(), which drops stale ones and
 * lets applyPage() append the rows. A click on a playlist row leaves the panel as a signal
 * carrying the data of the page to open.
 */
#include "home/profileplaylistwidget.h"

#include "core/cloudapi.h"
#include "core/constants.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "home/playlistrowbtn.h"
#include "home/profilerowbtn.h"
#include "widget/uiutil.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The id travels with the request and comes back with the reply. It tells a first page from a
// further one, which matters when a page fails.
enum RequestId {
    HTTP_FRIEND_MORE = 43,
    HTTP_MY_MORE = 44,
    HTTP_FRIEND_FIRST = 77,
    HTTP_MY_FIRST = 88,
};


// "25" -> 25; anything but a decimal string (a JSON number too) -> 0.
int totalCountOf(const QJsonObject &p_jsonObject)
{
    const QJsonValue value = p_jsonObject.value("totalcount");
    if (!value.isString())
        return 0;
    bool flagOk = false;
    const int count = value.toString().toInt(&flagOk);
    return flagOk ? count : 0;
}

} // namespace

ProfilePlayListWidget::ProfilePlayListWidget(int type, QWidget *parent)
    : QWidget(parent)
    , type(type)
{
    profileRowBtn = new ProfileRowBtn();
    connect(profileRowBtn, &ProfileRowBtn::clicked, this, &ProfilePlayListWidget::slot_clickedProfileRowBtn);

    vl_rows = new QVBoxLayout();
    vl_rows->setContentsMargins(0, 0, 0, 0);
    vl_rows->setSpacing(0);

    btn_more = UiUtil::createImageButton("btn_list_open_ico", ":/images/list_open_ico.png", this);
    // Swaps the transparent background inside the button's own style sheet for the rows' colour.
    // If that exact text is not in the sheet, replace() changes nothing.
    btn_more->setStyleSheet(
        btn_more->styleSheet().replace("background-color:rgba(0,0,0,0);", "background-color:#171717;"));
    btn_more->setFixedHeight(30);
    btn_more->setCursor(Qt::PointingHandCursor);
    btn_more->hide();
    connect(btn_more, &QPushButton::clicked, this, &ProfilePlayListWidget::slot_clickedMore);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(profileRowBtn);
    vl_total->addLayout(vl_rows);
    vl_total->addWidget(btn_more);
}

// For a friend's panel this must come before the first opening, since requestPage() puts ownerNo
// into the address.
void ProfilePlayListWidget::setDataProfile(QJsonObject p_profile)
{
    ownerNo = JsonUtil::getInt(p_profile, "no", 0);
    profileRowBtn->setData(p_profile);
}

void ProfilePlayListWidget::showTextInfo()
{
    setTextInfoVisible(true);
}

void ProfilePlayListWidget::hideTextInfo()
{
    setTextInfoVisible(false);
}

// Reaches only the rows loaded so far. Rows added later take their visibility from the window
// width in applyPage().
void ProfilePlayListWidget::setTextInfoVisible(bool p_flagVisible)
{
    profileRowBtn->setTextInfoVisible(p_flagVisible);
    for (PlayListRowBtn *row : qAsConst(list_rows))
        row->getTitleLabel()->setVisible(p_flagVisible);
}

void ProfilePlayListWidget::slot_clickedProfileRowBtn()
{
    // Opening and closing both start from an empty panel, so playlists are fetched afresh at each
    // opening. The list is emptied together with the layout because its size is compared with the
    // total to decide on the "more" button.
    totalCount = 0;
    page = 0;
    list_rows.clear();
    UiUtil::clearLayout(vl_rows);
    btn_more->hide();
    replyGuard.dropAll();
    // Replies dropped by the guard never reach the line that clears this flag, so it is cleared
    // here; otherwise "more" would stay blocked.
    flagRequesting = false;

    // isOpened() still holds the state before the click, so this must run before toggleOpened().
    if (!profileRowBtn->isOpened())
        requestPage(0, false);

    profileRowBtn->toggleOpened();
    // toggleOpened() shows an arrow whatever the width, so a narrow window has to hide it again
    // afterwards.
    profileRowBtn->setTextInfoVisible(ProfileRowBtn::isWideWindow());
}

void ProfilePlayListWidget::slot_clickedMore()
{
    if (type != Own && type != Friend)
        return;
    // A second click before the page came would ask for the next one and
    // could add the pages out of order.
    if (flagRequesting)
        return;
    page++;
    requestPage(page, true);
}

void ProfilePlayListWidget::requestPage(int p_page, bool p_flagMore)
{
    if (type != Own && type != Friend)
        return;
    const QUrl url = type == Own ? CloudApi::myPlaylists(global.api_legacyV3, p_page)
                                 : CloudApi::friendPlaylists(global.api_legacyV3, QString::number(ownerNo), p_page);
    int id = 0;
    if (type == Own)
        id = p_flagMore ? HTTP_MY_MORE : HTTP_MY_FIRST;
    else
        id = p_flagMore ? HTTP_FRIEND_MORE : HTTP_FRIEND_FIRST;

    // Each request has its own network object, tagged before it is sent so that its reply can be
    // recognised as current or stale.
    auto *network = NetworkHttp::create(this, &ProfilePlayListWidget::slot_responseHttp);
    replyGuard.tag(network);
    flagRequesting = true;
    network->request(id, url.toString(QUrl::FullyEncoded), CloudApi::deviceIdentity(), true, true);
}

void ProfilePlayListWidget::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    QObject *network = sender();
    // Released before the stale check, so that the object of a dropped reply goes as well.
    if (network)
        network->deleteLater();
    if (network && !replyGuard.isCurrent(network))
        return;

    switch (p_id) {
    case HTTP_FRIEND_MORE:
    case HTTP_MY_MORE:
    case HTTP_FRIEND_FIRST:
    case HTTP_MY_FIRST:
        flagRequesting = false;
        // A failed page is asked for again by the next "more".
        if (!JsonUtil::isFlagOk(p_jsonObject) && (p_id == HTTP_FRIEND_MORE || p_id == HTTP_MY_MORE))
            page--;
        applyPage(p_jsonObject);
        break;
    default:
        break;
    }
}

void ProfilePlayListWidget::applyPage(const QJsonObject &p_jsonObject)
{
    // A reply without a total keeps the one already known.
    if (p_jsonObject.contains("totalcount"))
        totalCount = totalCountOf(p_jsonObject);

    const bool flagTextVisible = ProfileRowBtn::isWideWindow();
    const QJsonArray playlists = JsonUtil::getJsonArray(p_jsonObject, "playlists");
    for (const QJsonValue &value : playlists) {
        auto *row = new PlayListRowBtn();
        row->setData(value.toObject());
        row->getTitleLabel()->setVisible(flagTextVisible);
        connect(row, &PlayListRowBtn::clicked, this, &ProfilePlayListWidget::slot_clickedPlayListRowBtn);
        list_rows.append(row);
        vl_rows->addWidget(row);
    }
    // With a total of 25 and pages of ten, the button stays after 10 and 20 rows and goes at 25.
    btn_more->setVisible(list_rows.size() < totalCount);
}

// Works only as a slot of a row's clicked(), since the row is found through sender(); any other
// call returns without a signal.
void ProfilePlayListWidget::slot_clickedPlayListRowBtn()
{
    auto *row = qobject_cast<PlayListRowBtn *>(sender());
    if (!row)
        return;

    QJsonObject data;
    QJsonObject playListInfo;
    // The playlist number travels in a different place per type: directly in data for "music",
    // inside playList_info for "youtube". Other types send no number and no main code, just the
    // page code and an empty playList_info.
    if (row->getType() == "music") {
        data.insert(KEY_OP_PLAYLISTNO, row->getNo());
        if (type == Own || type == Friend)
            data.insert("flagPlayListMy", type == Own);
        data.insert(KEY_MAIN_CODE, 1);
    } else if (row->getType() == "youtube") {
        data.insert(KEY_MAIN_CODE, 6);
        playListInfo.insert("no", row->getNo());
    }
    data.insert(KEY_PAGE_CODE, PAGECODE_M_PLAYLISTINFO);
    data.insert("playList_info", playListInfo);
    emit signal_clickedPlayListTitle(data);
}
