#pragma once
// Puts music tracks into one of the member's cloud playlists, or creates a
// new playlist holding them, through its playlist chooser and name dialog.
// A new playlist gets the cover of its first track as thumbnail. The owner
// connects the two signals and answers them (a number above 0 adds, any
// other number asks for a name, a name creates).
#include "widget/abstractproc_addinplaylist.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QString>

class Proc_AddTackInPlayList : public AbstractProc_AddInPlayList
{
    Q_OBJECT
public:
    explicit Proc_AddTackInPlayList(QWidget *parent = nullptr);

    void setTrackJsonArray(QJsonArray p_tracks) { jsonArr_tracks = p_tracks; }
    QJsonArray getTrackJsonArray() const { return jsonArr_tracks; }
    void requestAddPlaylistTrack(int p_playlistno);
    void requestAddTracks(int p_playlistno, QJsonArray p_tracks);
    void requestNewPlaylistTrack(QString p_name);
    // An empty play URL uploads no thumbnail.
    void requestCreatePlaylist(QPixmap p_thumbnail, QString p_playUrl, QString p_name, QJsonArray p_tracks);
    void requestCreatePlaylist(QString p_name, QJsonArray p_tracks);

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_loadImage();

private:
    void uploadThumbnail(const QPixmap &p_thumbnail, const QString &p_playUrl);

    const int HTTP_CREATE_PLAYLIST = 88;
    const int HTTP_ADD_TRACKS = 89;

    QJsonArray jsonArr_tracks;
};
