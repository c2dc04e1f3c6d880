#pragma once
// Adds one video to the member's LirkTube playlists through its playlist
// dialogs. Smallest form: the interface and signals the main content uses;
// the dialogs and cloud requests come with the LirkTube section.
#include <QString>
#include <QWidget>

class Proc_AddLirktubeInPlayList : public QWidget
{
    Q_OBJECT
public:
    explicit Proc_AddLirktubeInPlayList(QWidget *parent = nullptr);

    void setPlayUrl(QString p_playUrl) { playUrl = p_playUrl; }
    QString getPlayUrl() const { return playUrl; }
    void showDlgOfPlaylist();
    void showDlgOfNewPlaylist();
    void requestAddPlaylistTrack(int p_playlistno, QString p_playUrl);
    void requestNewPlaylistTrack(QString p_name);

signals:
    // 0 or less stands for the dialog's new-playlist entry.
    void signal_playlistClicked(int p_playlistno);
    void signal_newPlaylistNameEdited(QString p_name);

private:
    QString playUrl;
};
