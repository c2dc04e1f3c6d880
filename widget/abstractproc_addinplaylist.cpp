#include "widget/abstractproc_addinplaylist.h"

#include "core/global.h"
#include "core/linker.h"
#include "widget/dialog_newplaylist.h"
#include "widget/dialog_playlist.h"

#include <QPointer>

namespace {

AbstractProc_AddInPlayList::MemberLogin &memberLogin()
{
    static AbstractProc_AddInPlayList::MemberLogin login;
    return login;
}

} // namespace

void AbstractProc_AddInPlayList::setMemberLogin(MemberLogin p_login)
{
    memberLogin() = std::move(p_login);
}

AbstractProc_AddInPlayList::AbstractProc_AddInPlayList(int p_kind, QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
{
    // Only its dialogs are ever shown, never the holder itself.
    hide();
    dlg_playlist = new Dialog::Dialog_Playlist(p_kind, this);
    connect(dlg_playlist, &Dialog::Dialog_Playlist::signal_clickedPlaylist, this,
            &AbstractProc_AddInPlayList::signal_playlistClicked);
}

bool AbstractProc_AddInPlayList::hasMemberOrLogsIn()
{
    if (!global.user.getAccessToken().isEmpty())
        return true;
    if (!memberLogin())
        return false;
    // The login runs its own event loop, and the pages reload on it: this
    // adder may be gone when it returns.
    const QPointer<AbstractProc_AddInPlayList> self(this);
    const bool flagLogined = memberLogin()(parentWidget());
    return self && flagLogined;
}

void AbstractProc_AddInPlayList::showDlgOfPlaylist()
{
    if (!hasMemberOrLogsIn())
        return;
    dlg_playlist->requestPlaylist();
    dlg_playlist->show();
}

void AbstractProc_AddInPlayList::showDlgOfNewPlaylist()
{
    if (!hasMemberOrLogsIn())
        return;
    QString name;
    if (Dialog::Dialog_NewPlaylist::askName(this, name))
        emit signal_newPlaylistNameEdited(name);
}
