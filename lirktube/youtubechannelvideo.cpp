/*
 * Crawls a channel page in a web view by running JavaScript in it and parsing the JSON text that
 * comes back. Control runs through callbacks: the end of the load injects jQuery, then the script
 * definitions, then asks for avatar, banner and a first video pass. Passes alternate with
 * scrolling and a timed wait until the batch is full or the tries run out. A first request must
 * come before a request for more, which goes on in the same page. The last crawling record's
 * status keeps requests from overlapping, and requestNo discards the results of an abandoned one.
 */
#include "lirktube/youtubechannelvideo.h"

#include "core/global.h"
#include "core/webenginestart.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

// The bundle lives in the static application library; registering it here
// keeps the linker from dropping it.
static void initJQueryBundle()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so this function stays outside the
    // anonymous one below.
    Q_INIT_RESOURCE(lirk_jquery);
}

namespace {

const int CRAWL_PASS_MS = 300;
// Highest value of num_toTry: a pass that finds nothing new while it stands at 7 ends the batch,
// so the page gets seven scrolls in a row to bring further videos.
const int CRAWL_LAST_TRY = 7;

// A text as a JavaScript string literal.
QString jsLiteral(const QString &p_text)
{
    // JSON does the quoting and escaping: abc becomes ["abc"], and cutting the first and last byte
    // leaves "abc" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{p_text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

// The site's domain without its "www." sub-domain (and its port, when it
// has one of its own).
QString bareSiteDomain()
{
    const QUrl site(global.youtube_siteUrl);
    QString host = site.host(QUrl::FullyEncoded);
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    if (site.port() >= 0)
        host += QLatin1Char(':') + QString::number(site.port());
    return host;
}

// Trailing slashes go because getVideo() appends "/vi/" itself.
QString thumbnailBase()
{
    QString base = global.youtube_thumbnailUrl;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// Text that is not a JSON object, the empty text included, gives an empty object.
QJsonObject parsedObject(const QString &p_text)
{
    return QJsonDocument::fromJson(p_text.toUtf8()).object();
}

// Fields the header lacks keep their empty defaults. The last thumbnail is taken as the largest,
// without comparing sizes.
const char *const SCRIPT_AVATAR = R"JS(
function getAvatar() {
    var out = {"url": "", "width": 0, "height": 0, "title": "", "cntSubscriber": ""};
    var header = window.ytInitialData.header.c4TabbedHeaderRenderer;
    if (header.avatar !== undefined && header.avatar.thumbnails !== undefined && header.avatar.thumbnails.length > 0) {
        var largest = header.avatar.thumbnails[header.avatar.thumbnails.length - 1];
        out.url = largest.url;
        out.width = largest.width;
        out.height = largest.height;
    }
    if (header.title !== undefined)
        out.title = header.title;
    if (header.subscriberCountText !== undefined && header.subscriberCountText.simpleText !== undefined)
        out.cntSubscriber = header.subscriberCountText.simpleText;
    return JSON.stringify(out);
}
)JS";

// Gives the third thumbnail, but only when there are at least four; otherwise an empty object.
const char *const SCRIPT_BANNER = R"JS(
function getBanner() {
    var banner = window.ytInitialData.header.c4TabbedHeaderRenderer.banner;
    if (banner !== undefined && banner.thumbnails !== undefined && banner.thumbnails.length > 3)
        return JSON.stringify(banner.thumbnails[2]);
    return JSON.stringify({});
}
)JS";

// %1 the site's bare domain, %2 the thumbnail address, both as literals.
const char *const SCRIPT_VIDEO = R"JS(
function getVideo(a) {
    var list = [];
    var items = qtjQuery("ytd-grid-video-renderer");
    var textOf = function(item, selector) { return item.find(selector).text().trim(); };
    for (var i = a; i < items.length; i++) {
        var item = qtjQuery(items[i]);
        var link = item.find("ytd-thumbnail a").first().attr("href");
        if (link === undefined || link === "")
            break;
        list.push({
            "url": "https://" + %1 + link,
            "img": %2 + "/vi/" + link.replace("/watch?v=", "") + "/hqdefault.jpg",
            "time": textOf(item, "ytd-thumbnail-overlay-time-status-renderer span"),
            "title": textOf(item, "#details #meta #video-title"),
            "hit": textOf(item, "#details #metadata-container #metadata #metadata-line span:nth-of-type(1)"),
            "days": textOf(item, "#details #metadata-container #metadata #metadata-line span:nth-of-type(2)")
        });
    }
    return JSON.stringify(list);
}
)JS";

// The offset is the document height less the window height, the furthest the page can scroll. The
// crawler needs only the moment the answer arrives, not its value.
const char *const SCRIPT_SCROLL = R"JS(
function scrollBottom() {
    var offset = qtjQuery(document).height() - qtjQuery(window).height();
    window.scrollTo(0, offset);
    return offset;
}
)JS";

} // namespace

YoutubeChannelVideo::YoutubeChannelVideo(QWidget *parent)
    : QWidget(parent)
{
    initJQueryBundle();
    qRegisterMetaType<YoutubeChannelVideo::ErrorType>("YoutubeChannelVideo::ErrorType");
    setGeometry(0, 0, 10, 10);

    // The timer has no parent, so the destructor has to release it.
    timer = new QTimer();
    connect(timer, &QTimer::timeout, this, &YoutubeChannelVideo::slot_timerChecked);

    QFile file(QStringLiteral(":/js_v2/jquery-3.5.1.min.js"));
    if (file.open(QIODevice::ReadOnly))
        jsJQuery = QString::fromUtf8(file.readAll());
    // noConflict(true) gives both $ and jQuery back to the page, so the scripts reach this copy
    // only as qtjQuery. A second run in the same page would fail on the repeated let.
    jsJQuery += QStringLiteral("let qtjQuery = jQuery.noConflict(true);");
}

YoutubeChannelVideo::~YoutubeChannelVideo()
{
    // Results still under way find no crawler (QPointer) and no timer tick
    // reaches it; the view goes once the event loop is back.
    timer->stop();
    timer->disconnect(this);
    timer->deleteLater();
    if (webView)
        dropWebView();
}

void YoutubeChannelVideo::createWebView()
{
    webView = new QWebEngineView(this);
    // Lies far outside this 10 by 10 widget, so it is clipped from sight while the page still gets
    // 800 by 400 to lay out its grid.
    webView->setGeometry(3000, 2000, 800, 400);
    connect(webView, &QWebEngineView::loadFinished, this, &YoutubeChannelVideo::slot_finishLoadingUrl);
}

QString YoutubeChannelVideo::definitionScript()
{
    // Both values go in with one arg() call, so a "%2" inside the first would not be replaced by
    // the second.
    return QString::fromUtf8(SCRIPT_AVATAR) + QString::fromUtf8(SCRIPT_BANNER)
           + QString::fromUtf8(SCRIPT_VIDEO).arg(jsLiteral(bareSiteDomain()), jsLiteral(thumbnailBase()))
           + QString::fromUtf8(SCRIPT_SCROLL);
}

YoutubeChannelVideo::CrawlingStatus YoutubeChannelVideo::lastStatus() const
{
    return list_crawlingRecord.isEmpty() ? CrawlingStatus::Idle : list_crawlingRecord.last().status;
}

// Starts a crawl from nothing. The refusals come before any member changes, so a request still
// running is left as it was.
void YoutubeChannelVideo::getDataFirst_youtubeChannel_video(QString url, int maxCount)
{
    // The view is made only here: no part of the web engine where it cannot run.
    if (!WebEngineStart::canRunPages()) {
        emit signal_occurError(WebPagesUnavailable);
        return;
    }
    if (!list_crawlingRecord.isEmpty() && list_crawlingRecord.last().status == CrawlingStatus::Processing) {
        emit signal_occurError(CrawlerProcessing);
        return;
    }
    // From here on, script results asked for under the earlier number are dropped by runScript().
    ++requestNo;
    timer->stop();
    start_index = 0;
    max_cnt = maxCount;
    jsonObj_banner = QJsonObject();
    jsonObj_avatar = QJsonObject();
    jsonArr_video = QJsonArray();

    const QUrl pageUrl(url);
    list_crawlingRecord.append(CrawlingRecord{pageUrl.host(QUrl::FullyDecoded) + pageUrl.path(QUrl::FullyDecoded),
                                              QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss,zzz")),
                                              CrawlingStatus::Processing, 0});
    // A view that showed a page may still report the end of that page's
    // load while the next one runs: each request gets a view of its own.
    if (flagViewUsed || !webView)
        replaceWebView();
    // Set after replaceWebView(), which clears it. flagLoadPending must be up before load(), since
    // slot_finishLoadingUrl() ignores a load nobody waits for.
    flagViewUsed = true;
    flagLoadPending = true;
    webView->load(pageUrl);
}

// Continues on the page already loaded, so it needs a record that is Idle. After End (no more
// videos, failed load or cancel) it returns without any signal.
void YoutubeChannelVideo::getMoreData_youtubeChannel_video(int maxCount)
{
    if (list_crawlingRecord.isEmpty()) {
        emit signal_occurError(Needed_Call_GetFirstData);
        return;
    }
    CrawlingRecord &record = list_crawlingRecord.last();
    if (record.status == CrawlingStatus::Processing) {
        emit signal_occurError(CrawlerProcessing);
        return;
    }
    if (record.status == CrawlingStatus::End)
        return;
    // After a full first batch of 30 this is 30, and the next batch fills the places 30 to 59.
    start_index = jsonArr_video.size();
    max_cnt = maxCount;
    num_toTry = 0;
    record.status = CrawlingStatus::Processing;
    emit signal_forDebug_start_getListVideoData(start_index, maxCount);
    getMoreVideoList();
}

void YoutubeChannelVideo::cancelRequest()
{
    if (list_crawlingRecord.isEmpty() || list_crawlingRecord.last().status != CrawlingStatus::Processing)
        return;
    ++requestNo;
    timer->stop();
    list_crawlingRecord.last().status = CrawlingStatus::End;
    // Only a running load needs the view replaced. Once loaded, the page can stay, as late script
    // results are already shut out by the new number.
    if (flagLoadPending) {
        flagLoadPending = false;
        replaceWebView();
    }
}

void YoutubeChannelVideo::replaceWebView()
{
    if (webView) {
        webView->stop();
        dropWebView();
    }
    createWebView();
    flagViewUsed = false;
}

void YoutubeChannelVideo::dropWebView()
{
    // Cut off first, so a late loadFinished cannot arrive. Without a parent the view outlives this
    // widget until deleteLater() takes effect, which matters when the call comes from within one
    // of the view's own callbacks.
    webView->disconnect(this);
    webView->setParent(nullptr);
    webView->deleteLater();
    webView = nullptr;
}

// Needs an existing webView. The answer comes later, when the crawler may be gone or busy with
// another request; both are checked before p_onText runs. A result that has no text form arrives
// as an empty string.
void YoutubeChannelVideo::runScript(const QString &p_script, void (YoutubeChannelVideo::*p_onText)(const QString &))
{
    const QPointer<YoutubeChannelVideo> self(this);
    const quint64 askedUnder = requestNo;
    webView->page()->runJavaScript(p_script, [self, askedUnder, p_onText](const QVariant &p_result) {
        if (!self || self->requestNo != askedUnder)
            return;
        (self.data()->*p_onText)(p_result.toString());
    });
}

void YoutubeChannelVideo::slot_finishLoadingUrl(bool ok)
{
    // One injection per requested load: a second report of the same load
    // would crawl the grid twice.
    if (!flagLoadPending)
        return;
    flagLoadPending = false;
    if (!ok) {
        // The request ends here, so that a new start is accepted.
        if (!list_crawlingRecord.isEmpty() && list_crawlingRecord.last().status == CrawlingStatus::Processing)
            list_crawlingRecord.last().status = CrawlingStatus::End;
        emit signal_occurError(FailedLoadingURL);
        return;
    }
    runScript(jsJQuery, &YoutubeChannelVideo::handleJQueryInjected);
}

void YoutubeChannelVideo::handleJQueryInjected(const QString &)
{
    emit signal_forDebug_start_getDataFirst();
    runScript(definitionScript(), &YoutubeChannelVideo::handleDefinitionsRun);
}

void YoutubeChannelVideo::handleDefinitionsRun(const QString &)
{
    // The page answers in the order asked: avatar, banner, then the pass.
    runScript(QStringLiteral("getAvatar();"), &YoutubeChannelVideo::handleAvatarResult);
    runScript(QStringLiteral("getBanner();"), &YoutubeChannelVideo::handleBannerResult);
    num_toTry = 0;
    emit signal_forDebug_start_getListVideoData(0, max_cnt);
    getMoreVideoList();
}

void YoutubeChannelVideo::handleScrolled(const QString &)
{
    // The next pass is timed from the end of the scroll, never beside it:
    // a slow page would otherwise answer one pass twice and crawl the grid
    // in two chains at once.
    timer->start(CRAWL_PASS_MS);
}

void YoutubeChannelVideo::slot_timerChecked()
{
    // The timer repeats by nature; stopping it makes each start() good for one pass.
    timer->stop();
    getMoreVideoList();
}

void YoutubeChannelVideo::forceScrollBottom()
{
    runScript(QStringLiteral("scrollBottom();"), &YoutubeChannelVideo::handleScrolled);
}

void YoutubeChannelVideo::getMoreVideoList()
{
    // The number gathered so far is also the grid index to go on from. getVideo() stops at the
    // first item without a link, so none is skipped and the two stay in step.
    runScript(QStringLiteral("getVideo(%1);").arg(jsonArr_video.size()), &YoutubeChannelVideo::handleVideoResult);
}

void YoutubeChannelVideo::handleAvatarResult(const QString &p_text)
{
    jsonObj_avatar = parsedObject(p_text);
    emit signal_getDone_avatarData(jsonObj_avatar);
}

void YoutubeChannelVideo::handleBannerResult(const QString &p_text)
{
    jsonObj_banner = parsedObject(p_text);
    emit signal_getDone_bannerData(jsonObj_banner);
}

// Takes the answer of one pass and decides between another scroll and the end of the batch. New
// videos reset the count of tries, so only passes in a row without any use them up.
void YoutubeChannelVideo::handleVideoResult(const QString &p_text)
{
    const QJsonArray found = QJsonDocument::fromJson(p_text.toUtf8()).array();
    if (!found.isEmpty()) {
        bool flagFull = false;
        for (const QJsonValue &video : found) {
            jsonArr_video.append(video);
            // Surplus videos are left out and read again by the next batch. With start_index 30,
            // max_cnt 30 and 58 gathered, a find of 5 adds 2 and stops at 60; the next pass asks
            // from 60.
            if (jsonArr_video.size() >= start_index + max_cnt) {
                flagFull = true;
                break;
            }
        }
        if (flagFull) {
            // Jumps over the remaining tries, so the test below goes straight to endBatch().
            num_toTry = CRAWL_LAST_TRY;
        } else {
            num_toTry = 0;
            emit signal_forDebug_crawling_partial_vidioData(jsonArr_video.size() - start_index);
        }
    }
    if (num_toTry < CRAWL_LAST_TRY) {
        ++num_toTry;
        emit signal_forDebug_processing_list_videoData(num_toTry);
        // The loop goes on through handleScrolled(), the timer and getMoreVideoList(), which leads
        // back here with the next answer.
        forceScrollBottom();
        return;
    }
    endBatch();
}

void YoutubeChannelVideo::endBatch()
{
    // handleVideoResult() is public and can be called before any request was made.
    if (list_crawlingRecord.isEmpty())
        return;
    CrawlingRecord &record = list_crawlingRecord.last();
    record.status = CrawlingStatus::Idle;
    record.cntVideo = jsonArr_video.size();
    // A slice shorter than asked means the tries ran out: 45 gathered with start_index 30 and
    // max_cnt 30 gives 15, so the record goes to End. A full slice leaves it Idle, ready for more.
    const QJsonArray slice = getOutput_videoList(start_index, max_cnt);
    // Marked before the signals: a receiver may start the next request.
    const bool flagNoMore = slice.size() < max_cnt;
    if (flagNoMore)
        record.status = CrawlingStatus::End;
    // The record reference must not be used from here on: a receiver that starts a new request
    // appends to the list, which may move its entries.
    emit signal_getDone_list_videoData(start_index, slice);
    if (flagNoMore)
        emit signal_noMoreData_list_video();
}

QJsonObject YoutubeChannelVideo::getOutputAll_first()
{
    // Gives the objects as they are, empty ones included, unlike the two getters below. The
    // avatar's key is spelled "avater", and readers must use it so.
    return QJsonObject{{"banner", jsonObj_banner}, {"avater", jsonObj_avatar}, {"video_list", jsonArr_video}};
}

QJsonObject YoutubeChannelVideo::getOutput_avatar()
{
    if (!jsonObj_avatar.isEmpty())
        return jsonObj_avatar;
    // The same fields getAvatar() fills, so callers find every key even before an answer came.
    return QJsonObject{{"url", ""}, {"width", 0}, {"height", 0}, {"title", ""}, {"cntSubscriber", ""}};
}

QJsonObject YoutubeChannelVideo::getOutput_banner()
{
    if (!jsonObj_banner.isEmpty())
        return jsonObj_banner;
    return QJsonObject{{"url", ""}, {"width", 0}, {"height", 0}};
}

QJsonArray YoutubeChannelVideo::getOutput_videoList(int start, int count)
{
    QJsonArray slice;
    // Clamped at both ends: a start of -2 with a count of 5 gives the items 0 to 2, and a start
    // past the end gives an empty array.
    for (int i = qMax(0, start); i < start + count && i < jsonArr_video.size(); ++i)
        slice.append(jsonArr_video.at(i));
    return slice;
}
