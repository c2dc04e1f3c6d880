/*
 * Fills the callbacks of MediaFileTree::Services, so that the tree reaches a playlist adder, an
 * upload and two dialogs through functions and an abstract interface. install() builds the set and
 * hands it over whole. The adder and dialog entries get a parent widget for what they create.
 * TreePlaylistAdder passes calls down to a Proc_AddTackInPlayList and that object's two signals
 * back up.
 */
#include "music/proc_mediafiletreeservices.h"

#include "login/dialogadd_favoritefolder.h"
#include "login/dialogadd_network.h"
#include "music/proc_addtackinplaylist.h"
#include "music/proc_uploadthumbnail.h"
#include "widget/abstractplaylistadder.h"
#include "widget/mediafiletree.h"

#include <QPointer>

namespace {

// The tree's playlist adder: the music section's own, behind the tree's interface.
class TreePlaylistAdder : public AbstractPlaylistAdder
{
public:
    // The inner adder is a child of this object and goes with it.
    explicit TreePlaylistAdder(QWidget *parent)
        : AbstractPlaylistAdder(parent)
        , adder(new Proc_AddTackInPlayList(this))
    {
        // An explicit hide() keeps this widget from appearing when its parent is shown; it is
        // there for its calls and signals.
        hide();
        connect(adder, &Proc_AddTackInPlayList::signal_playlistClicked, this,
                &AbstractPlaylistAdder::signal_playlistClicked);
        connect(adder, &Proc_AddTackInPlayList::signal_newPlaylistNameEdited, this,
                &AbstractPlaylistAdder::signal_newPlaylistNameEdited);
    }

    void showDlgOfPlaylist() override { adder->showDlgOfPlaylist(); }
    void showDlgOfNewPlaylist() override { adder->showDlgOfNewPlaylist(); }
    void requestAddTracks(int p_playlistno, QJsonArray p_tracks) override
    {
        adder->requestAddTracks(p_playlistno, p_tracks);
    }
    void requestCreatePlaylist(QPixmap p_thumbnail, QString p_playUrl, QString p_name, QJsonArray p_tracks) override
    {
        adder->requestCreatePlaylist(p_thumbnail, p_playUrl, p_name, p_tracks);
    }
    void requestCreatePlaylist(QString p_name, QJsonArray p_tracks) override
    {
        adder->requestCreatePlaylist(p_name, p_tracks);
    }

private:
    Proc_AddTackInPlayList *adder;
};

// Runs a dialog modally and deletes it after, unless it went with its parent.
template <class Dialog, class Fill>
void execTreeDialog(QWidget *p_parent, Fill p_fill)
{
    // exec() runs its own event loop, in which the parent may be destroyed and take the dialog
    // along. The QPointer is then null and the delete does nothing; a plain pointer would be
    // deleted twice.
    QPointer<Dialog> dialog = new Dialog(p_parent);
    p_fill(dialog.data());
    dialog->exec();
    delete dialog;
}

} // namespace

void Proc_MediaFileTreeServices::install()
{
    MediaFileTree::Services services;
    services.createPlaylistAdder = [](QWidget *p_parent) -> AbstractPlaylistAdder * {
        return new TreePlaylistAdder(p_parent);
    };
    services.uploadThumbnail = &Proc_UploadThumbnail::uploadSingleOnce;
    services.addFavoriteFolder = [](QWidget *p_parent, const QString &p_name, const QString &p_path) {
        // Capturing by reference works because the fill runs before exec(), while the arguments
        // still live.
        execTreeDialog<Dialog::DialogAdd_FavoriteFolder>(
            p_parent, [&](Dialog::DialogAdd_FavoriteFolder *p_dialog) { p_dialog->setData(p_name, p_path); });
    };
    services.addNetworkFolder = [](QWidget *p_parent, const QString &p_address, const QString &p_id,
                                   const QString &p_pw) {
        execTreeDialog<Dialog::DialogAdd_Network>(
            p_parent, [&](Dialog::DialogAdd_Network *p_dialog) { p_dialog->setData(p_address, p_id, p_pw); });
    };
    MediaFileTree::setServices(services);
}
