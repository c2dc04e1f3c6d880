#pragma once
// What a widget list needs of the cloud playlist adder of the music
// section: the playlist chooser, the name dialog of a new playlist and the
// two requests. The list answers the two signals (a number above 0 adds to
// that playlist, any other asks for a name; a name creates the playlist).
// The music section provides it and registers how to make one at start-up.
#include <QJsonArray>
#include <QPixmap>
#include <QString>
#include <QWidget>

class AbstractPlaylistAdder : public QWidget
{
    Q_OBJECT
public:
    explicit AbstractPlaylistAdder(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }

    virtual void showDlgOfPlaylist() = 0;
    virtual void showDlgOfNewPlaylist() = 0;
    virtual void requestAddTracks(int p_playlistno, QJsonArray p_tracks) = 0;
    // An empty play URL uploads no thumbnail.
    virtual void requestCreatePlaylist(QPixmap p_thumbnail, QString p_playUrl, QString p_name,
                                       QJsonArray p_tracks) = 0;
    virtual void requestCreatePlaylist(QString p_name, QJsonArray p_tracks) = 0;

signals:
    void signal_playlistClicked(int p_playlistno);
    void signal_newPlaylistNameEdited(QString p_name);
};
