/*
 * Fetches the playlists of one kind and shows each as a clickable row in a scroll area.
 * requestPlaylist() empties the list, puts the add row first and sends the request. The reply
 * reaches slot_responseHttp(), which drops stale or failed ones and hands the others to the row
 * builder of their kind. The request's generation and the row's playlist number travel as
 * properties of the sending object, so both slots work only when called through a signal.
 */
#include "widget/dialog_playlist.h"

#include "core/cloudapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"
#include "core/urlutil.h"
#include "widget/imagelabel.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace Dialog {

namespace {

const int PLAYLIST_DIALOG_WIDTH = 600;
const int IMAGE_KIND_LIST = 15;
const char *PROP_PLAYLISTNO = "playlistno";
const char *PROP_GENERATION = "generation";

// Looks only at whether the keys are there; a key with a null value passes.
bool hasKeys(const QJsonObject &p_json, const QStringList &p_keys)
{
    for (const QString &key : p_keys)
        if (!p_json.contains(key))
            return false;
    return true;
}

QLabel *createRowLabel(const QString &p_text, const QString &p_style)
{
    auto *label = new QLabel(p_text);
    label->setStyleSheet(p_style);
    return label;
}

} // namespace

Dialog_Playlist::Dialog_Playlist(int p_type, QWidget *parent)
    : AbstractDialog(parent, false)
    , type(p_type)
{
    setFixedSize(PLAYLIST_DIALOG_WIDTH, 500);
    setTitle(tr("Add to playlist"));

    auto *widget_rows = new QWidget();
    vl_rows = new QVBoxLayout(widget_rows);
    vl_rows->setAlignment(Qt::AlignTop);
    vl_rows->setContentsMargins(0, 0, 0, 0);
    vl_rows->setSpacing(0);

    auto *scrollArea = new QScrollArea();
    scrollArea->setWidget(widget_rows);
    // The rows take the width of the view; with both bars switched off the list still scrolls by
    // wheel.
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("border:none;"));

    auto *vl_body = new QVBoxLayout();
    vl_body->setContentsMargins(0, 0, 0, 10);
    vl_body->setSpacing(0);
    vl_body->addWidget(scrollArea);
    contentLayout()->addLayout(vl_body);
}

void Dialog_Playlist::clearRows()
{
    UiUtil::clearLayout(vl_rows);
}

void Dialog_Playlist::requestPlaylist()
{
    clearRows();
    // The add row goes in before the reply, so it is there even if the request fails. The first -1
    // is the number that marks it, the second hides its song count.
    appendRow(-1, tr("Add a new playlist"), QString(), -1);

    auto *http = NetworkHttp::create(this, &Dialog_Playlist::slot_responseHttp);
    // With two requests sent in a row, numbered 1 and 2, the reply to the first finds
    // requestGeneration at 2 and is dropped; otherwise both replies would append their rows.
    http->setProperty(PROP_GENERATION, ++requestGeneration);
    if (type == LirkTube) {
        QUrlQuery range;
        range.addQueryItem(QStringLiteral("range_start"), QStringLiteral("0"));
        range.addQueryItem(QStringLiteral("range_end"), QStringLiteral("50"));
        QUrlQuery form;
        form.addQueryItem(QStringLiteral("type"), QStringLiteral("youtube"));
        UrlUtil::addValue(form, QStringLiteral("username"), global.user.getUserName());
        http->request(HTTP_PLAYLIST_LIRKTUBE,
                      CloudApi::url(global.api_legacyMod, QStringLiteral("/playlist/fetch"), range)
                          .toString(QUrl::FullyEncoded),
                      form, true, true);
    } else {
        // Just page 0 with a size of 50 is asked for; no further page is fetched.
        QUrlQuery page;
        page.addQueryItem(QStringLiteral("page"), QStringLiteral("0"));
        page.addQueryItem(QStringLiteral("size"), QStringLiteral("50"));
        http->request(HTTP_PLAYLIST_MUSIC,
                      CloudApi::url(global.api_legacyV3, QStringLiteral("/playlist"), page).toString(QUrl::FullyEncoded),
                      CloudApi::deviceIdentity(), true, true);
    }
}

void Dialog_Playlist::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // Comes before the checks so that a dropped reply frees its request object too. Deletion waits
    // for the event loop, so the sender can finish emitting and its property can still be read
    // below.
    sender()->deleteLater();
    if (sender()->property(PROP_GENERATION).toInt() != requestGeneration)
        return;
    // A failed reply leaves the add row standing alone.
    if (!JsonUtil::isFlagOk(p_jsonObject) || !p_jsonObject.value("playlists").isArray())
        return;
    // The request id decides which key names are read: "id", "name" and "thumbnails" for music,
    // "no", "title" and "coverimg" for LirkTube.
    if (p_id == HTTP_PLAYLIST_MUSIC)
        appendMusicRows(p_jsonObject);
    else if (p_id == HTTP_PLAYLIST_LIRKTUBE && type == LirkTube)
        appendLirkTubeRows(p_jsonObject);
}

void Dialog_Playlist::appendMusicRows(const QJsonObject &p_reply)
{
    const QJsonArray playlists = JsonUtil::getJsonArray(p_reply, "playlists");
    for (const QJsonValue &value : playlists) {
        const QJsonObject playlist = value.toObject();
        // An entry lacking one of the keys is skipped; the others are still listed.
        if (!hasKeys(playlist, {"id", "name", "totalcount", "thumbnails"}))
            continue;
        // With an empty array first() gives an undefined value, so the address comes out empty and
        // appendRow() falls back to its stock picture.
        const QJsonObject firstThumbnail = playlist.value("thumbnails").toArray().first().toObject();
        appendRow(playlist.value("id").toInt(), playlist.value("name").toString(),
                  firstThumbnail.value("url").toString(), playlist.value("totalcount").toInt());
    }
}

void Dialog_Playlist::appendLirkTubeRows(const QJsonObject &p_reply)
{
    const QJsonArray playlists = JsonUtil::getJsonArray(p_reply, "playlists");
    for (const QJsonValue &value : playlists) {
        const QJsonObject playlist = value.toObject();
        if (playlist.value("type").toString() != QLatin1String("youtube")
            || !hasKeys(playlist, {"no", "title", "totalcount", "coverimg"}))
            continue;
        appendRow(playlist.value("no").toInt(), playlist.value("title").toString(),
                  playlist.value("coverimg").toString(), playlist.value("totalcount").toInt());
    }
}

void Dialog_Playlist::appendRow(int p_playlistno, const QString &p_name, const QString &p_thumbnailUrl, int p_count)
{
    auto *image = new ImageLabel();
    image->setType(IMAGE_KIND_LIST);
    // An address wins over the number: playlist 7 without one gets the default cover, while -1
    // without one gets the add icon.
    if (!p_thumbnailUrl.isEmpty())
        image->setImageUrl(p_thumbnailUrl);
    else if (p_playlistno < 0)
        image->setImageResource(QStringLiteral(":/images/playlist_add_ico.png"));
    else
        image->setImageResource(QStringLiteral(":/images/def_mus_60.png"));

    QLabel *lb_name = createRowLabel(QString(), QStringLiteral("color:#FFFFFF;font-size:16px;"));
    // The font is given the style sheet's 16 pixels by hand so that the name is measured as it
    // will be drawn. It is shortened beyond 600 - 230 = 370 pixels.
    QFont nameFont = lb_name->font();
    nameFont.setPixelSize(16);
    OutsideText::setLabel(lb_name, UiUtil::elidedText(p_name, PLAYLIST_DIALOG_WIDTH - 230, nameFont));
    QLabel *lb_count =
        createRowLabel(QString::number(p_count) + tr("Song"), QStringLiteral("color:#777777;font-size:16px;"));
    // Only a negative count hides the line; an empty playlist still shows its 0.
    lb_count->setVisible(p_count >= 0);

    auto *vl_text = new QVBoxLayout();
    vl_text->setAlignment(Qt::AlignVCenter);
    vl_text->setContentsMargins(0, 0, 0, 0);
    vl_text->setSpacing(10);
    vl_text->addWidget(lb_name);
    vl_text->addWidget(lb_count);

    auto *wg_item = new QPushButton();
    wg_item->setObjectName(QStringLiteral("wg_item"));
    wg_item->setFixedHeight(80);
    wg_item->setContentsMargins(10, 10, 10, 10);
    // Read back from the sender by slot_clickedPlaylist(), which serves all rows.
    wg_item->setProperty(PROP_PLAYLISTNO, p_playlistno);
    wg_item->setCursor(Qt::PointingHandCursor);
    // At rest the line is inset by 10 pixels on both sides; the hover rule drops these margins so
    // that the highlight spans the full width.
    wg_item->setStyleSheet(QStringLiteral(
        "#wg_item {border:none;border-bottom:1px solid #404040;margin-left:10px;margin-right:10px;} "
        "#wg_item:hover {border:none;border-bottom:1px solid #2A2A2A; background-color:#4D4D4D;"
        "margin-left:0px;margin-right:0px;}"));
    auto *hl_item = new QHBoxLayout(wg_item);
    hl_item->setContentsMargins(10, 10, 10, 10);
    hl_item->setSpacing(20);
    hl_item->addWidget(image);
    hl_item->addLayout(vl_text, 1);
    connect(wg_item, &QPushButton::clicked, this, &Dialog_Playlist::slot_clickedPlaylist);

    vl_rows->addWidget(wg_item);
}

void Dialog_Playlist::slot_clickedPlaylist()
{
    const int playlistno = sender()->property(PROP_PLAYLISTNO).toInt();
    setResult(1);
    hide();
    // Sent last, when the dialog is already hidden and its result set, so a receiver can open
    // another dialog at once. The add row reports -1.
    emit signal_clickedPlaylist(playlistno);
}

} // namespace Dialog
