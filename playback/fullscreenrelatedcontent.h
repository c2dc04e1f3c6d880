#pragma once
// The "Associated content" list of the full-screen page: tracks of the
// device library beside a library track (same artist, same genre, then any;
// each once, never the playing one) and the device's related videos beside
// a LirkTube video; their thumbnails, favourite marks, and the play,
// favourite and more of a row. Each new item empties the list, and answers
// for the list before are dropped.
#include "core/stalereplyguard.h"
#include "playback/fullscreenitem.h"

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QVariantMap>

class CoverFetcher;
class DataPopup;
class LirkTubeRelationDelegate;
class MusicRelationDelegate;
class QListWidget;
class QWidget;

class FullScreenRelatedContent : public QObject
{
    Q_OBJECT
public:
    // The rows go into p_list; toasts open over p_page.
    FullScreenRelatedContent(QListWidget *p_list, QWidget *p_page);
    ~FullScreenRelatedContent() override;

    // Empties the list; a library track then lists its neighbours at once,
    // a LirkTube video asks the device for its related videos.
    void showItem(const FullScreenItem &p_item);

    void clickedMusicRow(int p_index, int p_btnType);
    void clickedVideoRow(int p_index, int p_btnType);

private:
    void clear();
    void loadRelatedMusic();
    QJsonArray selectRelatedTracks(const QString &p_condition, const QVariant &p_value,
                                   const QList<qlonglong> &p_excluded, int p_limit);
    void appendRelatedMusicRow(const DataPopup &p_record);
    void requestRelatedVideos();
    void showRelatedVideos(const QJsonObject &p_reply);
    bool appendRelatedVideoRow(const QJsonObject &p_video);
    void startRowThumbnail(int p_index, const QUrl &p_url);
    void requestRowFavorite_music(int p_index);
    void requestRowFavorite_video(int p_index, const QString &p_url);

    void playRelatedMusic(int p_index);
    void changeRowFavorite_music(int p_index);
    void showRelatedMusicMore(int p_index);
    void playVideoOnDevice(const QVariantMap &p_row);
    void changeRowFavorite_video(int p_index);
    void showRelatedVideoMore(const QVariantMap &p_row);

    // p_apply runs with the reply only while the list is the one it was sent for.
    void postJson(int p_id, const QString &p_url, const QJsonObject &p_body, bool p_flagAuth,
                  std::function<void(const QJsonObject &)> p_apply = nullptr);
    void postForm(int p_id, const QString &p_url, const QList<QPair<QString, QString>> &p_fields,
                  std::function<void(const QJsonObject &)> p_apply);
    QVariantMap rowOf(int p_index) const;
    void setRowFavorites(int p_index, const QString &p_favorites);
    // A change the cloud answered: the row shows it, or a toast tells it failed.
    void applyRowChange(int p_index, bool p_flagAccepted, bool p_flagNewState, const QString &p_failure);
    static QString videoIdOfPlayUrl(const QString &p_url);

    QListWidget *m_list = nullptr;
    QWidget *m_page = nullptr;
    MusicRelationDelegate *m_delegateMusic = nullptr;
    LirkTubeRelationDelegate *m_delegateTube = nullptr;
    FullScreenItem m_item;
    StaleReplyGuard m_guard; // one token per list shown
    CoverFetcher *m_covers = nullptr; // row thumbnails, keyed by row
    QList<DataPopup *> m_tracks; // the records of the music rows, in row order
};
