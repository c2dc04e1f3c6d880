#pragma once
// The member's cloud favourite of the track rows of one list: the check of
// a row while a member is logged in, and the change a press on its heart
// asks for. The heart (the row map's "favorites") turns only once the
// cloud has accepted the change; a refusal, or a press while nobody is
// logged in, leaves it and says "You cannot change your favorites." over
// the page. A check sent before the row's last press is stale and dropped;
// a second press while the change is on its way waits for its answer.
// reset() is for rows that were replaced: answers for the old ones drop.
#include "core/stalereplyguard.h"
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>

class QListWidget;
class QWidget;

class Proc_TrackRowFavorites : public QObject
{
    Q_OBJECT
public:
    static constexpr int HTTP_FAVORITE_DELETE = 57;
    static constexpr int HTTP_FAVORITE_ADD = 58;
    static constexpr int HTTP_FAVORITE_GET = 59;

    // p_page is where the toasts open; list and page outlive this object.
    Proc_TrackRowFavorites(QListWidget *p_list, QWidget *p_page, QObject *p_parent);

    void reset();
    // Asks whether the track at p_url is a favourite of the member.
    void requestCheck(int p_index, const QString &p_url);
    // A press on the row's heart: asks for the opposite of what it shows,
    // for p_track (its cloud track object, whose "url" names it). An add
    // also sends the cover at p_coverPath along.
    void press(int p_index, const QJsonObject &p_track, const QString &p_coverPath);

    bool isFavorite(int p_index) const;
    // Turns the row's heart over (a row never answered counts as off).
    void toggle(int p_index);

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    // How often the heart was pressed, and whether a change is on its way.
    struct RowState {
        int presses = 0;
        bool flagChanging = false;
    };

    void requestChange(int p_index, const QJsonObject &p_track, const QString &p_coverPath);
    void setResultOfGetTrackFavorites(int p_index, const QJsonObject &p_reply);
    void setResultOfSetTrackFavorites(int p_index, bool p_flagFavorite, const QJsonObject &p_reply);
    bool isCurrentRow(const QObject *p_sender, int *p_index) const;
    void setFavorite(int p_index, bool p_flagFavorite);
    void uploadThumbnail(const QString &p_coverPath, const QString &p_playUrl);

    QListWidget *listWidget;
    QWidget *page;
    StaleReplyGuard replyGuard;
    QHash<int, RowState> rows;
};
