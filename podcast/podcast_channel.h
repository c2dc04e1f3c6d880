#pragma once
// One podcast channel: its artwork (also shown blurred behind the section),
// name and author, the subscribe toggle whose state the device keeps, and
// its episodes from the catalogue; a click on an episode plays it on the
// device. Reused for every channel: answers for a channel the page has moved
// on from are dropped.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QPixmap>
#include <QWidget>

class Data_PC_Channel;
class ImageLabel;
class Linker;
class PodcastContentsDelegate;
class QLabel;
class QListWidget;
class QPushButton;

class Podcast_Channel : public QWidget
{
    Q_OBJECT
public:
    explicit Podcast_Channel(QWidget *parent = nullptr);

    void setData(QJsonObject channel);

    static QString formatDuration(const QString &p_duration);
    static QString formatReleaseDate(const QString &p_date);
    static QString getWeekdayName(int p_dayOfWeek);

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private slots:
    void slot_clickedSubscribe();
    void slot_delegateClicked(int p_index, int p_btnType);
    void slot_loadedThumb(QPixmap p_pixmap);

private:
    void setUIControl();
    void requestSubscribeList();
    void requestEpisodes();
    void appendEpisode(int p_index, const QJsonObject &p_episode);
    void setSubscribeState(bool p_flagSubscribe);
    void applySubscribeList(const QJsonObject &p_reply);
    void applySubscribeChange(const QJsonObject &p_reply);
    void applyEpisodes(const QJsonObject &p_reply);
    void sendDevice(int p_id, const QString &p_endpoint, const QJsonObject &p_body, StaleReplyGuard::Token p_token);

    const int HTTP_SUBSCRIBE_CHANGE = 99;
    const int HTTP_SUBSCRIBE_LIST = 98;
    const int HTTP_EPISODES = 97;
    const int HTTP_PLAY = 96;

    Data_PC_Channel *data_channel = nullptr;
    Linker *linker = nullptr;
    PodcastContentsDelegate *delegate = nullptr;
    ImageLabel *lb_artwork = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_artist = nullptr;
    QPushButton *btn_subscribe = nullptr;
    QListWidget *listWidget_episodes = nullptr;
    QPixmap pixmap_subOn;
    QPixmap pixmap_subOff;
    QString style_subOn;
    QString style_subOff;
    StaleReplyGuard guard;
    bool flagChanging = false;
};
