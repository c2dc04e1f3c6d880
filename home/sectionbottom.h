#pragma once
// The now-playing bar below the content area. The device never pushes its
// state, so the bar asks for it ("get_current_state") once a second, shows
// the answer and tells the rest of the system when the track has changed.
// Its buttons and slider send the device's transport commands.
#include <QJsonObject>
#include <QPixmap>
#include <QPointer>
#include <QUrl>
#include <QWidget>

class ClickableLabel;
class DialogWakeUp;
class FileDownloader;
class NetworkPollHttp;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;

class SectionBottom : public QWidget {
    Q_OBJECT
public:
    explicit SectionBottom(QWidget *parent = nullptr);
    ~SectionBottom() override;

    // Emits signal_changedCurrPlayTrack again with the last poll reply.
    void getCurrPlayData();
    void setQueueBtnOff();
    void setVolumnBtnOff();
    // The poll's interval and the time after which an unanswered poll is
    // given up; 1000 ms and 5000 ms unless changed.
    void setPollTiming(int p_intervalMs, int p_timeoutMs);

signals:
    void signal_changedCurrPlayTrack(QJsonObject p_jsonData);
    void signal_showPlayFullScreen(QJsonObject p_jsonData);
    void clickedQueuePlayList(bool p_flagShow);
    void clickedVolumn(bool p_flagShow);

public slots:
    void slot_timePlayValue();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_loadImage();
    void slot_showPlayFullScreen();
    void clickedBtn();
    void changedSliderBar();
    void changedSliderBar(int p_value);

private slots:
    void slot_pollTimedOut();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Construction.
    void setUIControl();
    QWidget *createItemRow();
    QPushButton *createBottomBtn(QString p_imagePath, QString p_type);
    void setUpWakeUpDialog();

    // The poll reply.
    void applyPollReply(const QJsonObject &p_reply);
    void setPlayData(QJsonObject p_jsonData);
    void resetPlayState();
    bool runWakeUpDialog();
    bool readPlayType(const QJsonObject &p_data);
    bool readTexts(const QJsonObject &p_data);
    bool readValues(const QJsonObject &p_data);
    bool readServiceItem(const QJsonObject &p_data);
    bool readThumbnail(const QJsonObject &p_data);

    // The refresh of the bar.
    void setUIPlayInfo();
    void setUIPlayButtons();
    void setSliderPosition(int p_value);
    void setSliderSeekable(bool p_flagSeekable);
    void connectSlider(bool p_flagConnect);
    QString playTypeIcon() const;
    QUrl coverAddress() const;
    void setPlayTypeIcon(const QString &p_iconPath);
    void setCover();
    void showDefaultCover();
    void showCoverPicture(const QPixmap &p_picture, const QPixmap &p_shown);
    void requestCover(const QUrl &p_url);
    void cancelCoverDownload();
    void refreshBackground();
    void setRepeatShuffleButtons();

    // Requests.
    void sendPlayState(int p_id, const QJsonObject &p_json);

    // The now-playing state, from the last poll reply.
    QJsonObject jsonObj_lastReply;
    QString playType;
    QString titleName;
    QString albumName;
    QString artistName;
    int duration = 0;
    int curPosition = 0;
    bool flagPlaying = false;
    bool flagServer = false;
    bool flagShareFile = false;
    bool flagHdmiOn = false;
    int repeatMode = 0;
    int shuffleMode = 0;
    QString thumbnail;
    QString audioId;
    QJsonObject jsonObj_serviceItem;
    QUrl rememberedCoverUrl;
    QString rememberedIconPath;
    QString repeatShuffleShownFor; // play type and modes the two buttons show
    int seekableShown = -1;        // whether the slider shows as seekable, -1 before the first poll
    bool flagSliderConnected = false;
    QString shownDefaultCover; // the default picture up, empty once a cover shows
    QPixmap pixmap_cover;
    qint64 lastWakeUpTime = 0;

    bool flagQueueShown = false;
    bool flagVolumnShown = false;

    DialogWakeUp *dlg_wakeUp = nullptr;
    QTimer *timer_poll = nullptr;
    QTimer *timer_pollWatchdog = nullptr;
    QPointer<NetworkPollHttp> http_poll;     // the poll in flight, at most one
    QPointer<FileDownloader> fileDownloader; // the cover being fetched

    QWidget *widget_bg = nullptr;
    QLabel *lb_blurBg = nullptr;
    ClickableLabel *lb_darkOverlay = nullptr;
    ClickableLabel *lb_cover = nullptr;
    QLabel *lb_coverText = nullptr;
    ClickableLabel *lb_playTypeIcon = nullptr;
    ClickableLabel *lb_title = nullptr;
    ClickableLabel *lb_artist = nullptr;
    QSlider *slider_playbar = nullptr;
    QPushButton *btn_rep = nullptr;
    QPushButton *btn_back = nullptr;
    QPushButton *btn_pause = nullptr;
    QPushButton *btn_next = nullptr;
    QPushButton *btn_shu = nullptr;
    QPushButton *btn_list = nullptr;
    QPushButton *btn_sound = nullptr;
};
