#pragma once
// The now-playing bar below the content area. The device never pushes its
// state, so the bar asks for it ("get_current_state") once a second and
// hands each reply to the now-playing state, whose changes it draws; it
// tells the rest of the system when the track has changed. Its buttons and
// slider send the device's transport commands.
#include "core/pollrequest.h"

#include <QJsonObject>
#include <QWidget>

class NetworkPollHttp;
class PlayBarCover;
class PlayBarInfo;
class PlayBarModeButtons;
class PlayBarSlider;
class PlayBarStandby;
class QPushButton;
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

    // The style of a bar button showing p_imagePath.
    static QString bottomBtnStyle(const QString &p_imagePath);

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
    void slot_pollReply(int p_id, bool p_flagOk, QByteArray p_body);
    void slot_itemChanged();
    void setUIPlayInfo();
    void setUIPlayButtons();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUIControl();
    QWidget *createItemRow();
    QPushButton *createBottomBtn(QString p_imagePath, QString p_type);
    void connectState();

    void applyPollReply(bool p_flagOk, const QByteArray &p_body);
    void setSliderPosition(int p_value);
    void sendPlayState(int p_id, const QJsonObject &p_json);

    bool flagQueueShown = false;
    bool flagVolumnShown = false;

    PlayBarStandby *standby = nullptr;
    QTimer *timer_poll = nullptr;
    int pollTimeoutMs; // the poll's own time-out bounds it: no watchdog timer beside it
    NetworkPollHttp *http_poll = nullptr; // made at the first tick and kept: one request at a time
    PollRequest pollRequest;

    PlayBarSlider *playSlider = nullptr;
    PlayBarInfo *info = nullptr;
    PlayBarCover *cover = nullptr;
    PlayBarModeButtons *modeButtons = nullptr;
    QWidget *widget_bg = nullptr;
    QPushButton *btn_pause = nullptr;
    QPushButton *btn_list = nullptr;
    QPushButton *btn_sound = nullptr;
};
