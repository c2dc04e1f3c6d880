#pragma once
// What the music and LirkTube playlist adders share: a hidden holder of
// the member's playlist chooser of one kind and of the name dialog. The
// owner connects the two signals and answers them (a number above 0 adds,
// any other number asks for a name, a name creates). The playlists are
// the member's: without a member session both first ask the user to log in,
// through the login the shell registers, and go on only once one did.
#include <QString>
#include <QWidget>

#include <functional>

class Linker;

namespace Dialog {
class Dialog_Playlist;
}

class AbstractProc_AddInPlayList : public QWidget
{
    Q_OBJECT
public:
    // Opens the member login over p_parent; true when a member session is
    // there afterwards. The login lives above this layer.
    using MemberLogin = std::function<bool(QWidget *p_parent)>;
    static void setMemberLogin(MemberLogin p_login);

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
    // A member session, or the user logged in when asked; false when this
    // adder went while the login ran (nothing of it may be used then).
    bool hasMemberOrLogsIn();

    Dialog::Dialog_Playlist *dlg_playlist = nullptr;
};
