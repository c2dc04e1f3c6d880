#pragma once
// Adds one video to one of the member's LirkTube playlists, or creates a
// new LirkTube playlist holding it, through the playlist chooser and the
// name dialog. The owner connects the two signals and answers them (a
// number above 0 adds, any other number asks for a name, a name creates).
#include "widget/abstractproc_addinplaylist.h"

#include <QJsonObject>
#include <QString>

namespace LirkTubeRequests {
struct Request;
}

class Proc_AddLirktubeInPlayList : public AbstractProc_AddInPlayList
{
    Q_OBJECT
public:
    explicit Proc_AddLirktubeInPlayList(QWidget *parent = nullptr);

    void setPlayUrl(QString p_playUrl) { playUrl = p_playUrl; }
    QString getPlayUrl() const { return playUrl; }
    void requestAddPlaylistTrack(int p_playlistno, QString p_playurl);
    void requestNewPlaylistTrack(QString p_name);
    void requestNewPlaylist(QString p_title, QString p_playurl);

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    void send(const LirkTubeRequests::Request &p_request);

    const int HTTP_NEW_PLAYLIST = 88;
    const int HTTP_INSERT_TRACK = 89;

    QString playUrl;
};
