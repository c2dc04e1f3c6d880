#pragma once
// One YouTube channel: its avatar, name and subscriber count, "Play All"
// and "Shuffle Play", the member's subscription, and a grid of its videos
// read from the channel's page by the crawler, 30 more at each downward
// wheel turn past the end. The banner goes behind the section's top bars.
#include "core/stalereplyguard.h"
#include "lirktube/youtubechannelvideo.h"

#include <QIcon>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class Data_LT_Track;
class FileDownloader;
class FlowLayout;
class FrameLirkTube;
class ImageLabel;
class NetworkHttp;
class QLabel;
class QPushButton;
class QScrollArea;

class LirkTube_Channel : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTube_Channel(QWidget *parent = nullptr);
    ~LirkTube_Channel() override;

    void setData(QJsonObject p_jsonData);
    QJsonObject getData() const { return data; }
    void setSubscribeButton(bool flagIsSubscribe);

    // The channel's address on the site, empty when the id cannot be one.
    static QUrl channelUrl(const QString &p_channelId);

    YoutubeChannelVideo *getCrawler() const { return crawler; }
    QList<FrameLirkTube *> tiles() const;
    QPushButton *subscribeButton() const { return btn_subscribe; }
    QLabel *titleLabel() const { return lb_title; }
    QWidget *content() const { return widget_content; }
    QString channelName() const;
    QString subscriberText() const;
    // The address the banner was last asked from.
    QUrl bannerUrl() const { return url_banner; }

protected:
    void wheelEvent(QWheelEvent *event) override;

private slots:
    void slot_loadImage();
    void slot_clickedPlay();
    void slot_clickedShuffle();
    void slot_clickedSubscribe();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_ytbChannelVideo_getDone_avatarData(QJsonObject);
    void slot_ytbChannelVideo_getDone_bannerData(QJsonObject);
    void slot_ytbChannelVideo_getDone_list_videoData(int start_index, QJsonArray jsonArr_video);
    void slot_ytbChannelVideo_noMoreData_list_video();
    void slot_ytbChannelVideo_occurError(YoutubeChannelVideo::ErrorType errType);

private:
    void setUIControl();
    QWidget *createHeader();
    QPushButton *createPlayButton(const QString &p_text, const QString &p_icon);
    void openChannel(const QString &p_channelId);
    void resetBannerDownloader();
    void requestSubscription();
    void requestPlay(bool p_flagShuffle);
    QJsonArray deviceVideos() const;
    // In the place of the channel where web pages cannot run here.
    void showWebPageNotice(bool p_flagShow);

    const int HTTP_SUBSCRIBE_CHANGE = 97;
    const int HTTP_SUBSCRIBE_STATE = 98;
    const int HTTP_PLAY = 99;

    QJsonObject data;
    YoutubeChannelVideo *crawler = nullptr;
    QList<Data_LT_Track *> list_track;
    QString channelId;
    QString channelTitle;
    QPixmap pixmap_banner;
    QUrl url_banner;
    bool flagLoading = false;
    // The first batch of the open channel is being read.
    bool flagFirstBatchPending = false;
    // The open channel's page could not be loaded: reopening it reads it again.
    bool flagLoadFailed = false;
    FileDownloader *downloader_banner = nullptr;

    // Replies for a channel the page has moved on from are dropped.
    StaleReplyGuard channelGuard;
    // One subscription change at a time; the state before it, for a refusal.
    QPointer<NetworkHttp> pendingChange;
    bool flagSubscribedBeforeChange = false;

    QIcon icon_subOn;
    QIcon icon_subOff;
    QString style_subOn;
    QString style_subOff;

    QScrollArea *scrollArea = nullptr;
    QWidget *widget_content = nullptr;
    ImageLabel *lb_avatar = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_subscriber = nullptr;
    QPushButton *btn_play = nullptr;
    QPushButton *btn_shuffle = nullptr;
    QPushButton *btn_subscribe = nullptr;
    FlowLayout *flowLayout = nullptr;
    QLabel *lb_webPageNotice = nullptr;
};
