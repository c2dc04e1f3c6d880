#pragma once
// Adds music tracks to the member's cloud playlists through its playlist
// dialogs. Smallest form: the interface and signals the main content uses;
// the dialogs and cloud requests come with the collections section.
#include <QJsonArray>
#include <QString>
#include <QWidget>

class Proc_AddTackInPlayList : public QWidget
{
    Q_OBJECT
public:
    explicit Proc_AddTackInPlayList(QWidget *parent = nullptr);

    void setTrackJsonArray(QJsonArray p_tracks) { jsonArr_tracks = p_tracks; }
    QJsonArray getTrackJsonArray() const { return jsonArr_tracks; }
    void showDlgOfPlaylist();
    void showDlgOfNewPlaylist();
    void requestAddPlaylistTrack(int p_playlistno);
    void requestNewPlaylistTrack(QString p_name);

signals:
    // 0 or less stands for the dialog's new-playlist entry.
    void signal_playlistClicked(int p_playlistno);
    void signal_newPlaylistNameEdited(QString p_name);

private:
    QJsonArray jsonArr_tracks;
};
