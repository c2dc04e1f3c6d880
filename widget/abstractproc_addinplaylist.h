#pragma once
// What the music and LirkTube playlist adders share: a hidden holder of
// the member's playlist chooser of one kind and of the name dialog. The
// owner connects the two signals and answers them (a number above 0 adds,
// any other number asks for a name, a name creates).
#include <QString>
#include <QWidget>

class Linker;

namespace Dialog {
class Dialog_Playlist;
}

class AbstractProc_AddInPlayList : public QWidget
{
    Q_OBJECT
public:
    void showDlgOfPlaylist();
    void showDlgOfNewPlaylist();

signals:
    // -1 stands for the chooser's new-playlist row.
    void signal_playlistClicked(int p_playlistno);
    void signal_newPlaylistNameEdited(QString p_name);

protected:
    // p_kind: the chooser's Dialog::Dialog_Playlist::Type.
    AbstractProc_AddInPlayList(int p_kind, QWidget *parent);

    Linker *linker = nullptr;

private:
    Dialog::Dialog_Playlist *dlg_playlist = nullptr;
};
