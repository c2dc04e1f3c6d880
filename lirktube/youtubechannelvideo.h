#pragma once
// Reads a YouTube channel's public "videos" page in an off-screen web view
// (made at the first request):
// jQuery and four small scripts of our own go into the page, which gives
// the channel's avatar, its banner and its video grid, batch by batch; the
// page is scrolled to its bottom so that it loads further videos.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

class QTimer;
class QWebEngineView;

class YoutubeChannelVideo : public QWidget
{
    Q_OBJECT
public:
    enum class CrawlingStatus : qint32 { Idle = 0, Processing = 1, End = 2 };
    Q_ENUM(CrawlingStatus)
    // WebPagesUnavailable: web pages cannot run here (WebEngineStart::canRunPages).
    enum ErrorType { FailedLoadingURL = 0, CrawlerProcessing = 1, Needed_Call_GetFirstData = 2, WebPagesUnavailable = 3 };
    Q_ENUM(ErrorType)

    struct CrawlingRecord {
        QString urlKey;
        QString startTime;
        CrawlingStatus status;
        qint32 cntVideo;
    };

    YoutubeChannelVideo(QWidget *parent = nullptr);
    virtual ~YoutubeChannelVideo();

    void getDataFirst_youtubeChannel_video(QString url, int maxCount);
    void getMoreData_youtubeChannel_video(int maxCount);

    QJsonObject getOutputAll_first();
    QJsonObject getOutput_avatar();
    QJsonObject getOutput_banner();
    QJsonArray getOutput_videoList(int start, int count);

    // Beside the fixed interface: ends the running request, if any, so that
    // nothing of it (load, script result, timed pass) arrives any more and a
    // new start is accepted at once.
    void cancelRequest();
    // The status of the last request; Idle before the first.
    CrawlingStatus lastStatus() const;

    // What the page scripts answered, as text; the injection chain hands
    // them over, tests give chosen texts.
    void handleAvatarResult(const QString &p_text);
    void handleBannerResult(const QString &p_text);
    void handleVideoResult(const QString &p_text);

    // The scripts the crawler defines in a page, with the site's bare
    // domain and the thumbnail address of `global` written into them.
    static QString definitionScript();

signals:
    void signal_forDebug_start_getDataFirst();
    void signal_forDebug_start_getListVideoData(int start_index, int max_cnt);
    void signal_forDebug_crawling_partial_vidioData(int num_crwaling);
    void signal_forDebug_processing_list_videoData(int num_toTry);
    void signal_getDone_avatarData(QJsonObject);
    void signal_getDone_bannerData(QJsonObject);
    void signal_getDone_list_videoData(int start_index, QJsonArray);
    void signal_noMoreData_list_video();
    void signal_occurError(YoutubeChannelVideo::ErrorType errType);

private slots:
    void slot_finishLoadingUrl(bool);
    void slot_timerChecked();

private:
    void forceScrollBottom();
    void getMoreVideoList();

    void createWebView();
    // A view of its own for the next request (the first one made here).
    void replaceWebView();
    void dropWebView();
    // Runs p_script in the page; p_onText gets its result as text, only
    // while this crawler lives and the request it was run for is current.
    void runScript(const QString &p_script, void (YoutubeChannelVideo::*p_onText)(const QString &));
    void handleJQueryInjected(const QString &);
    void handleDefinitionsRun(const QString &);
    void handleScrolled(const QString &);
    void endBatch();

    QWebEngineView *webView = nullptr; // none before the first request
    QTimer *timer = nullptr;
    QString jsJQuery;
    QList<CrawlingRecord> list_crawlingRecord;
    int start_index = 0;
    int max_cnt = 0;
    int num_toTry = 0;
    QJsonObject jsonObj_banner;
    QJsonObject jsonObj_avatar;
    QJsonArray jsonArr_video;

    // Each request (and each cancel) gets a new number; results carry the
    // number they were asked under and are dropped when it is old.
    quint64 requestNo = 0;
    // A load was asked for and has not finished.
    bool flagLoadPending = false;
    // The view has been given a page.
    bool flagViewUsed = false;
};
