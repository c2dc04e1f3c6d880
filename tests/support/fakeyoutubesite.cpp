/*
 * Answers channel pages and their pictures from one request handler, which picks the reply by
 * matching the path. Channel settings are looked up anew for each request, so a change made with
 * `setChannel` shows on the next load, and an id that was not set gets sample values. The page
 * carries its whole video list as JSON, and its own script turns that into grid items step by
 * step, without asking the server for more than thumbnails. Pictures are painted on demand with
 * colours derived from a text, so nothing is stored.
 */
#include "fakeyoutubesite.h"

#include "fakepng.h"
#include "core/global.h"

#include <QColor>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>

namespace {

using Reply = FakeHttpServer::Reply;

// Paints a diagonal gradient whose two hues follow from the seed: seed 10 gives hue 470 % 360 =
// 110 at the top left and 560 % 360 = 200 at the bottom right. The seed must not be negative, as
// the remainder would then be no valid hue.
QByteArray pngPicture(int p_width, int p_height, int p_seed, const QString &p_text)
{
    QImage image(p_width, p_height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, p_width, p_height);
    gradient.setColorAt(0, QColor::fromHsv((p_seed * 47) % 360, 160, 200));
    gradient.setColorAt(1, QColor::fromHsv((p_seed * 47 + 90) % 360, 200, 90));
    // A new QImage holds undefined pixels, so the fill has to cover all of it before any text is
    // drawn.
    painter.fillRect(image.rect(), gradient);
    if (!p_text.isEmpty()) {
        QFont font = painter.font();
        // A fifth of the height, but at least 10 pixels: 72 for a 360-pixel thumbnail, 10 for a
        // 16-pixel avatar.
        font.setPixelSize(qMax(10, p_height / 5));
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, p_text);
    }
    // The painter must let go of the image before it is encoded.
    painter.end();
    return FakePng::encoded(image);
}

int seedOf(const QString &p_text)
{
    // The remainder is taken while the hash is still unsigned, which keeps the seed within 0 to
    // 999 as `pngPicture` needs.
    return int(qHash(p_text) % 1000);
}

QJsonObject thumbnailEntry(const QString &p_url, int p_width, int p_height)
{
    return QJsonObject{{"url", p_url}, {"width", p_width}, {"height", p_height}};
}

// Gives neighbouring videos different lengths: number 1 is 132 seconds, "2:12", and number 4 is
// 243 seconds, "4:03", with the seconds padded to two digits. There is no hour part, so number 95
// reads "60:10".
QString durationText(int p_number)
{
    const int seconds = 95 + p_number * 37;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The page's own script: the grid grows by `step` each time the page is
// scrolled to its bottom, as YouTube's does.
const char *const PAGE_TEMPLATE = R"HTML(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>%1 - Videos</title>
<style>
body { margin:0; background:#181818; color:#f1f1f1; font-family:sans-serif; }
#grid { display:flex; flex-wrap:wrap; padding:8px; }
ytd-grid-video-renderer { display:block; width:210px; height:230px; margin:4px; }
ytd-thumbnail { display:block; position:relative; }
ytd-thumbnail img { width:210px; height:118px; display:block; }
ytd-thumbnail-overlay-time-status-renderer { position:absolute; right:4px; bottom:4px; background:#000; font-size:12px; }
#video-title { color:#f1f1f1; font-size:14px; }
#metadata-line span { color:#aaa; font-size:12px; margin-right:6px; }
</style>
%2
</head><body><div id="grid"></div>
<script>
var videos = %3;
var step = %4;
var scrollMs = %5;
var shown = 0;
function addText(parent, tag, text, id) {
    var node = document.createElement(tag);
    if (id) node.id = id;
    node.textContent = text;
    parent.appendChild(node);
    return node;
}
function addItems() {
    var grid = document.getElementById("grid");
    var end = Math.min(videos.length, shown + step);
    for (; shown < end; shown++) {
        var video = videos[shown];
        var item = document.createElement("ytd-grid-video-renderer");
        var thumbnail = document.createElement("ytd-thumbnail");
        var link = document.createElement("a");
        link.id = "thumbnail";
        link.setAttribute("href", "/watch?v=" + video.id);
        var picture = document.createElement("img");
        picture.src = "/vi/" + video.id + "/hqdefault.jpg";
        link.appendChild(picture);
        thumbnail.appendChild(link);
        var time = document.createElement("ytd-thumbnail-overlay-time-status-renderer");
        addText(time, "span", " " + video.time + " ");
        thumbnail.appendChild(time);
        item.appendChild(thumbnail);
        var details = document.createElement("div");
        details.id = "details";
        var meta = document.createElement("div");
        meta.id = "meta";
        addText(meta, "a", "\n  " + video.title + "\n", "video-title");
        var container = document.createElement("div");
        container.id = "metadata-container";
        var metadata = document.createElement("div");
        metadata.id = "metadata";
        var line = document.createElement("div");
        line.id = "metadata-line";
        addText(line, "span", video.hit);
        addText(line, "span", video.days);
        metadata.appendChild(line);
        container.appendChild(metadata);
        meta.appendChild(container);
        details.appendChild(meta);
        item.appendChild(details);
        grid.appendChild(item);
    }
}
function growAtBottom() {
    if (window.scrollY + window.innerHeight >= document.documentElement.scrollHeight - 4)
        addItems();
}
addItems();
window.addEventListener("scroll", growAtBottom);
// A page that is not on screen gets no scroll events: a scroll asked by a
// script grows the grid at once.
var scrollToOfWindow = window.scrollTo;
window.scrollTo = function(x, y) {
    for (var until = Date.now() + scrollMs; Date.now() < until;) {}
    scrollToOfWindow.call(window, x, y);
    growAtBottom();
};
</script></body></html>
)HTML";

// Takes arrays and objects; another kind of value would come out as "{}". The added backslash is a
// legal string escape, so the script still reads a plain "/".
QString scriptJson(const QJsonValue &p_value)
{
    const QByteArray json = p_value.isArray() ? QJsonDocument(p_value.toArray()).toJson(QJsonDocument::Compact)
                                              : QJsonDocument(p_value.toObject()).toJson(QJsonDocument::Compact);
    // Inside a script element "</" would end it.
    return QString::fromUtf8(json).replace(QStringLiteral("</"), QStringLiteral("<\\/"));
}

} // namespace

FakeYoutubeSite::FakeYoutubeSite(QObject *parent)
    : QObject(parent)
{
    // Set before either way of listening, so the first request already finds its handler. The
    // paths contain ids not known in advance, hence one handler that matches patterns.
    m_server.setFallback([this](const FakeHttpServer::Request &p_request) { return answer(p_request); });
}

bool FakeYoutubeSite::start()
{
    // Listening comes first because the port is chosen there and `baseUrl` depends on it. On
    // failure `global` stays as it was.
    if (!m_server.listen())
        return false;
    global.youtube_siteUrl = m_server.baseUrl();
    global.youtube_thumbnailUrl = m_server.baseUrl();
    return true;
}

bool FakeYoutubeSite::listen(const QHostAddress &p_address, quint16 p_port)
{
    return m_server.listen(p_address, p_port);
}

void FakeYoutubeSite::setChannel(const QString &p_channelId, const Channel &p_channel)
{
    m_channels.insert(p_channelId, p_channel);
}

// Sets the title alone; the rest are the struct's defaults. With 45 videos and a step of 20 the
// grid shows 20, then 40, then 45 items.
FakeYoutubeSite::Channel FakeYoutubeSite::sampleChannel(const QString &p_channelId)
{
    Channel channel;
    channel.title = QStringLiteral("Channel %1").arg(p_channelId);
    return channel;
}

FakeYoutubeSite::Channel FakeYoutubeSite::channelOf(const QString &p_channelId) const
{
    return m_channels.value(p_channelId, sampleChannel(p_channelId));
}

// The number stands after the last dash, and `answer` relies on that to label a thumbnail even
// when the channel id has dashes itself.
QString FakeYoutubeSite::videoId(const QString &p_channelId, int p_number)
{
    return QStringLiteral("%1-%2").arg(p_channelId).arg(p_number);
}

int FakeYoutubeSite::pageRequests(const QString &p_channelId) const
{
    // Must stay the same path that `pagePath` in `answer` matches, or the count no longer follows
    // the pages served.
    return m_server.count(QStringLiteral("/channel/%1/videos").arg(p_channelId));
}

Reply FakeYoutubeSite::answer(const FakeHttpServer::Request &p_request)
{
    // The patterns are anchored and an id cannot contain "/", so a path fits one of them at most.
    static const QRegularExpression pagePath(QStringLiteral("^/channel/([^/]+)/videos$"));
    static const QRegularExpression thumbnailPath(QStringLiteral("^/vi/([^/]+)/hqdefault\\.jpg$"));
    static const QRegularExpression avatarPath(QStringLiteral("^/avatar/([^/]+)/(\\d+)\\.png$"));
    static const QRegularExpression bannerPath(QStringLiteral("^/banner/([^/]+)/(\\d+)\\.png$"));
    // Built from the address the request came in on, so the picture links in the page point to
    // where this client has already reached the site.
    const QString base = QStringLiteral("http://%1:%2").arg(p_request.localAddress.toString()).arg(p_request.localPort);

    QRegularExpressionMatch match = pagePath.match(p_request.path);
    if (match.hasMatch()) {
        Reply reply = page(base, match.captured(1));
        // Only the page is delayed; its pictures are answered without this wait.
        reply.delayMs = channelOf(match.captured(1)).delayMs;
        return reply;
    }
    match = thumbnailPath.match(p_request.path);
    if (match.hasMatch()) {
        const QString id = match.captured(1);
        // The label is the video's number: "ab-c-12" gives "12". The data is PNG although the path
        // ends in ".jpg", and the content type says so.
        return Reply::bytes(pngPicture(480, 360, seedOf(id), id.section(QLatin1Char('-'), -1)), "image/png");
    }
    match = avatarPath.match(p_request.path);
    if (match.hasMatch()) {
        // Keeps the side within 16 to 800, so "5" gives 16 and "4000" gives 800. A number too
        // large for an int converts to 0 and also ends as 16.
        const int size = qBound(16, match.captured(2).toInt(), 800);
        const QString title = channelOf(match.captured(1)).title;
        return Reply::bytes(pngPicture(size, size, seedOf(title), title.left(1)), "image/png");
    }
    match = bannerPath.match(p_request.path);
    if (match.hasMatch()) {
        const Channel channel = channelOf(match.captured(1));
        // Still a normal reply with a picture type, so the client fails at decoding and not at
        // loading.
        if (channel.flagBrokenBanner)
            return Reply::bytes("not a picture", "image/png");
        // The offset of 7 turns the hue by 329 degrees, which sets the banner apart from the
        // avatar made from the same title.
        return Reply::bytes(pngPicture(1060, 175, seedOf(channel.title) + 7, QString()), "image/png");
    }
    return Reply::withStatus(404, "not found");
}

Reply FakeYoutubeSite::page(const QString &p_base, const QString &p_channelId) const
{
    const Channel channel = channelOf(p_channelId);
    QJsonArray videos;
    // Without data the array stays empty, so the page's script receives "[]" and adds no items.
    if (channel.flagData) {
        for (int n = 1; n <= channel.videos; ++n)
            videos.append(QJsonObject{{"id", videoId(p_channelId, n)},
                                      {"title", QStringLiteral("%1 video %2").arg(channel.title).arg(n)},
                                      {"time", durationText(n)},
                                      {"hit", QStringLiteral("%1 views").arg(n * 1000)},
                                      {"days", QStringLiteral("%1 days ago").arg(n)}});
    }
    QString data;
    if (channel.flagData) {
        const QString avatar = p_base + QStringLiteral("/avatar/%1/").arg(p_channelId);
        QJsonArray banners;
        for (int i = 0; i < channel.bannerThumbnails; ++i) {
            QString url = p_base + QStringLiteral("/banner/%1/%2.png").arg(p_channelId).arg(i);
            // Index 2 is the third entry, so a custom address shows only when `bannerThumbnails`
            // is at least 3.
            if (i == 2 && !channel.bannerUrl.isEmpty())
                url = channel.bannerUrl;
            // The stated sizes grow with the index, from 1060 x 175 for the first to 3180 x 525
            // for the third, so a reader can choose by width.
            banners.append(thumbnailEntry(url, 1060 * (i + 1), 175 * (i + 1)));
        }
        const QJsonObject header{
            {"title", channel.title},
            {"avatar", QJsonObject{{"thumbnails", QJsonArray{thumbnailEntry(avatar + "48.png", 48, 48),
                                                             thumbnailEntry(avatar + "176.png", 176, 176)}}}},
            {"banner", QJsonObject{{"thumbnails", banners}}},
            {"subscriberCountText", QJsonObject{{"simpleText", channel.subscribers}}}};
        data = QStringLiteral("<script>window.ytInitialData = %1;</script>")
                   .arg(scriptJson(QJsonObject{{"header", QJsonObject{{"c4TabbedHeaderRenderer", header}}}}));
    }
    // The last two calls each fill the lowest marker left, so the step has to come before the
    // scroll time. A step below 1 is raised to 1, as the grid could otherwise never grow, and a
    // negative scroll time counts as no wait.
    const QString html = QString::fromUtf8(PAGE_TEMPLATE)
                             .arg(channel.title.toHtmlEscaped(), data, scriptJson(videos))
                             .arg(qMax(1, channel.step))
                             .arg(qMax(0, channel.scrollMs));
    return Reply::bytes(html.toUtf8(), "text/html; charset=utf-8");
}
