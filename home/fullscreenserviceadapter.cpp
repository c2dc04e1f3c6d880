/*
 * Passes what the full-screen page asks for on to the section that owns the item, chosen by the
 * Service value, with the item's JSON record handed over as it is. Ids, menus and page orders are
 * looked up in static calls and returned at once. Favourite and playlist requests go through a
 * service object parented to the caller's context and answer later through the handler given. The
 * LirkTube adder is wrapped in an object that the caller owns.
 */
#include "home/fullscreenserviceadapter.h"

#include "bugs/procbugs_forouter.h"
#include "lirktube/proc_addlirktubeinplaylist.h"
#include "music/musiclibraryquery.h"
#include "qobuz/procqobuz_forouter.h"
#include "tidal/dialog_chooseplaylist_fortidal.h"
#include "tidal/proctidal_forouter.h"

#include <QPointer>

namespace {

// The LirkTube adder as the page drives it; the adder's two choices go to
// the page's handlers.
class TubeAdderOfSection : public FullScreenServices::TubeAdder
{
public:
    // The page's handlers are connected with m_proc as their context, so the connections end with
    // it. p_parent owns m_proc as well, which lets either side go first.
    TubeAdderOfSection(QWidget *p_parent, std::function<void(int)> p_onPlaylist,
                       std::function<void(QString)> p_onNewName)
        : m_proc(new Proc_AddLirktubeInPlayList(p_parent))
    {
        QObject::connect(m_proc, &Proc_AddLirktubeInPlayList::signal_playlistClicked, m_proc, p_onPlaylist);
        QObject::connect(m_proc, &Proc_AddLirktubeInPlayList::signal_newPlaylistNameEdited, m_proc, p_onNewName);
    }
    // If the page went first, the QPointer is null by now and the delete does nothing; otherwise
    // the adder goes here, ahead of its parent.
    ~TubeAdderOfSection() override { delete m_proc; }

    // Showing the list and adding the track are separate steps: the playlist number clicked comes
    // back through p_onPlaylist, and addToPlaylist is the call that takes it.
    void showPlaylists(const QString &p_playUrl) override
    {
        m_proc->setPlayUrl(p_playUrl);
        m_proc->showDlgOfPlaylist();
    }
    void showNewPlaylist() override { m_proc->showDlgOfNewPlaylist(); }
    void addToPlaylist(int p_playlistno, const QString &p_playUrl) override
    {
        m_proc->requestAddPlaylistTrack(p_playlistno, p_playUrl);
    }
    void createPlaylist(const QString &p_name, const QString &p_playUrl) override
    {
        m_proc->requestNewPlaylist(p_name, p_playUrl);
    }

private:
    // The show, add and create calls use the pointer without a test, so they need the parent page
    // to be alive.
    QPointer<Proc_AddLirktubeInPlayList> m_proc; // goes with its parent page
};

// Runs the service object's favourite request and hands its answer on; the
// object goes once it answered.
template <class Proc>
void runFavorite(QObject *p_context, const FullScreenServices::FavoriteHandler &p_handler,
                 const std::function<void(Proc *)> &p_start)
{
    // As a child of p_context the object is destroyed with it if no answer ever comes.
    auto *proc = new Proc(p_context);
    // Connected before p_start runs, so an answer given at once is not missed. With p_context as
    // the receiver, the handler is not called after the page is gone; a null context would make
    // the connect fail and leave the handler uncalled. Any Proc used here needs a signal of this
    // name carrying the track id and the flag.
    QObject::connect(proc, &Proc::completeReq_flagFav_onTrack, p_context, [proc, p_handler](int p_trackId, bool p_flagFavOn) {
        // Not a plain delete: the object is still emitting the signal that runs this lambda.
        proc->deleteLater();
        p_handler(p_trackId, p_flagFavOn);
    });
    p_start(proc);
}

} // namespace

void FullScreenServiceAdapter::install()
{
    // The unique_ptr hands the adapter over, so FullScreenServices decides how long it lives.
    FullScreenServices::install(std::make_unique<FullScreenServiceAdapter>());
}

// For BugsVideo the number is a video id, for the other services a track id, so an id means
// something only together with its Service. Service::None gives 0.
int FullScreenServiceAdapter::trackId(Service p_service, const QJsonObject &p_record) const
{
    // This switch and those below have no default, so a compiler that checks enum switches can
    // point out a Service value added later.
    switch (p_service) {
    case Service::Tidal:
        return tidal::ProcTidal_forOuter::get_trackId(p_record);
    case Service::Qobuz:
        return qobuz::ProcQobuz_forOuter::get_trackId(p_record);
    case Service::BugsTrack:
        return bugs::ProcBugs_forOuter::get_trackId(p_record);
    case Service::BugsVideo:
        return bugs::ProcBugs_forOuter::get_videoId(p_record);
    case Service::None:
        break;
    }
    return 0;
}

// Serves TIDAL and Qobuz. For the Bugs services and None no request goes out and p_handler is
// never called, so a caller must not wait for it.
void FullScreenServiceAdapter::requestFavorite(Service p_service, QObject *p_context, const QJsonObject &p_record,
                                               FavoriteHandler p_handler)
{
    if (p_service == Service::Tidal)
        runFavorite<tidal::ProcTidal_forOuter>(p_context, p_handler, [p_record](tidal::ProcTidal_forOuter *p_proc) {
            p_proc->request_flagFav_onTrack(p_record);
        });
    else if (p_service == Service::Qobuz)
        runFavorite<qobuz::ProcQobuz_forOuter>(p_context, p_handler, [p_record](qobuz::ProcQobuz_forOuter *p_proc) {
            p_proc->request_flagFav_onTrack(p_record);
        });
}

// The answer comes by the same signal as in requestFavorite, so one handler can serve both calls.
// Here too, services other than TIDAL and Qobuz get no answer.
void FullScreenServiceAdapter::changeFavorite(Service p_service, QObject *p_context, bool p_flagFavOn,
                                              const QJsonObject &p_record, FavoriteHandler p_handler)
{
    if (p_service == Service::Tidal)
        runFavorite<tidal::ProcTidal_forOuter>(p_context, p_handler,
                                               [p_record, p_flagFavOn](tidal::ProcTidal_forOuter *p_proc) {
                                                   p_proc->clickedFavorite_track(p_flagFavOn, p_record);
                                               });
    else if (p_service == Service::Qobuz)
        runFavorite<qobuz::ProcQobuz_forOuter>(p_context, p_handler,
                                               [p_record, p_flagFavOn](qobuz::ProcQobuz_forOuter *p_proc) {
                                                   p_proc->clickedFavorite_track(p_flagFavOn, p_record);
                                               });
}

FullScreenServices::MoreMenu FullScreenServiceAdapter::moreMenu(Service p_service, const QJsonObject &p_record) const
{
    // For Service::None this goes back as constructed, with neither mode nor header set here.
    MoreMenu menu;
    switch (p_service) {
    case Service::Tidal:
        menu.mode = OptMoreTypes::Tidal_Track_inFullScreen;
        menu.header = tidal::ProcTidal_forOuter::get_optHeaderData_ofTrack(p_record);
        break;
    case Service::Qobuz:
        menu.mode = OptMoreTypes::Qobuz_Track_inFullScreen;
        menu.header = qobuz::ProcQobuz_forOuter::get_optHeaderData_ofTrack(p_record);
        break;
    case Service::BugsTrack:
        // The mode depends on the record: a Bugs track that has a music video gets the _withVideo
        // mode, one without it the plain mode. The header is built the same way for both.
        menu.mode = bugs::ProcBugs_forOuter::check_hasMV_ofTrack(p_record) ? OptMoreTypes::Bugs_Track_inFullScreen_withVideo
                                                                           : OptMoreTypes::Bugs_Track_inFullScreen;
        menu.header = bugs::ProcBugs_forOuter::get_optHeaderData_ofTrack(p_record);
        break;
    case Service::BugsVideo:
        menu.mode = OptMoreTypes::Bugs_Video_inFullScreen;
        menu.header = bugs::ProcBugs_forOuter::get_optHeaderData_ofVideo(p_record);
        break;
    case Service::None:
        break;
    }
    return menu;
}

// Each service builds the page order from its own record layout, so p_service must match the
// record. An empty object means there is no page to open.
QJsonObject FullScreenServiceAdapter::artistPage(Service p_service, const QJsonObject &p_record) const
{
    switch (p_service) {
    case Service::Tidal:
        return tidal::ProcTidal_forOuter::get_pageJson_artistDetail_ofTrack(p_record);
    case Service::Qobuz:
        return qobuz::ProcQobuz_forOuter::get_pageJson_artistDetail_ofTrack(p_record);
    case Service::BugsTrack:
        return bugs::ProcBugs_forOuter::get_pageJson_artistDetail_ofTrack(p_record);
    case Service::BugsVideo:
        return bugs::ProcBugs_forOuter::get_pageJson_artistDetail_ofVideo(p_record);
    case Service::None:
        break;
    }
    return QJsonObject();
}

// Differs from artistPage for one service: a BugsVideo record gives an artist page there but an
// empty object here, so the two results have to be tested separately.
QJsonObject FullScreenServiceAdapter::albumPage(Service p_service, const QJsonObject &p_record) const
{
    switch (p_service) {
    case Service::Tidal:
        return tidal::ProcTidal_forOuter::get_pageJson_albumDetail_ofTrack(p_record);
    case Service::Qobuz:
        return qobuz::ProcQobuz_forOuter::get_pageJson_albumDetail_ofTrack(p_record);
    case Service::BugsTrack:
        return bugs::ProcBugs_forOuter::get_pageJson_albumDetail_ofTrack(p_record);
    case Service::BugsVideo: // a music video opens no album
    case Service::None:
        break;
    }
    return QJsonObject();
}

// Blocks in the dialog's own event loop. p_onChosen therefore runs before this method returns, and
// is not called if no playlist is chosen.
void FullScreenServiceAdapter::chooseTidalPlaylist(QWidget *p_parent, int p_trackId, PlaylistHandler p_onChosen)
{
    auto *dialog = new tidal::Dialog_ChoosePlaylist_forTidal(p_parent);
    // With this attribute set, exec() deletes the dialog once its loop ends; the pointer must not
    // be used after that.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The Track kind goes with the _forTrack signal connected below; change them together.
    dialog->setData(p_trackId, tidal::Dialog_ChoosePlaylist_forTidal::Track);
    QObject::connect(dialog, &tidal::Dialog_ChoosePlaylist_forTidal::signal_choosePlaylist_forTrack, p_parent,
                     [p_onChosen](QString p_playlistUuid, int p_chosenTrackId) { p_onChosen(p_playlistUuid, p_chosenTrackId); });
    dialog->exec();
}

void FullScreenServiceAdapter::addToTidalPlaylist(QObject *p_context, const QString &p_playlistUuid, int p_trackId,
                                                  DoneHandler p_onDone)
{
    auto *proc = new tidal::ProcTidal_forOuter(p_context);
    // Connected before the request starts, and bound to p_context, so p_onDone is not called once
    // the page is gone.
    QObject::connect(proc, &tidal::ProcTidal_forOuter::completeReq_add_track_in_myPlaylist, p_context,
                     [p_onDone](bool p_flagSuccess) { p_onDone(p_flagSuccess); });
    proc->request_add_track_inMyPlaylist(p_playlistUuid, p_trackId);
}

// The caller owns the adder returned and may drop it before or after p_parent is destroyed;
// TubeAdderOfSection copes with both orders.
std::unique_ptr<FullScreenServices::TubeAdder>
FullScreenServiceAdapter::createTubeAdder(QWidget *p_parent, std::function<void(int)> p_onPlaylist,
                                          std::function<void(QString)> p_onNewName)
{
    return std::make_unique<TubeAdderOfSection>(p_parent, std::move(p_onPlaylist), std::move(p_onNewName));
}

// The rows are the return value, so the caller waits here until the query is done.
QJsonArray FullScreenServiceAdapter::selectLibrary(QObject *p_parent, const QString &p_sql,
                                                   const SqliteHelper::Values &p_values)
{
    return MusicLibraryQuery::select(p_parent, p_sql, p_values);
}

QUrl FullScreenServiceAdapter::libraryCoverUrl(const QString &p_path) const
{
    return MusicLibraryQuery::coverUrl(p_path);
}
