#pragma once
// What the full-screen page asks of the sections beside it (the streaming
// services, LirkTube playlists, the music library), which playback may not
// include. The shell registers one implementation at start-up; without it
// the page shows the item and its device and cloud actions, and the service
// actions do nothing.
#include "core/sqlitehelper.h"
#include "widget/optmoretypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QObject;
class QWidget;

class FullScreenServices {
public:
    // The kinds of service item the page acts on.
    enum class Service { None, Tidal, Qobuz, BugsTrack, BugsVideo };

    using FavoriteHandler = std::function<void(int p_trackId, bool p_flagFavOn)>;
    using DoneHandler = std::function<void(bool p_flagSuccess)>;
    using PlaylistHandler = std::function<void(const QString &p_playlistUuid, int p_trackId)>;

    // The member's LirkTube playlists for one video. The chooser's choice
    // (a playlist number; below 1 asks for a new one) and the new name come
    // back through the handlers given when it was made.
    class TubeAdder {
    public:
        virtual ~TubeAdder() = default;
        virtual void showPlaylists(const QString &p_playUrl) = 0;
        virtual void showNewPlaylist() = 0;
        virtual void addToPlaylist(int p_playlistno, const QString &p_playUrl) = 0;
        virtual void createPlaylist(const QString &p_name, const QString &p_playUrl) = 0;
    };

    struct MoreMenu {
        OptMoreTypes::PopupMenuMode mode = OptMoreTypes::None;
        OptMoreTypes::HeaderData header;
    };

    virtual ~FullScreenServices() = default;

    static void install(std::unique_ptr<FullScreenServices> p_services);
    // The registered services; null before install().
    static FullScreenServices *get();

    // The service's id of the track in its record (p_record: the device's
    // "subAppCurrentData"); 0 when absent.
    virtual int trackId(Service p_service, const QJsonObject &p_record) const = 0;
    // TIDAL and Qobuz: the member's favourite state, and its change
    // (p_flagFavOn true removes the favourite); the accepted state comes back
    // through p_handler while p_context lives.
    virtual void requestFavorite(Service p_service, QObject *p_context, const QJsonObject &p_record,
                                 FavoriteHandler p_handler) = 0;
    virtual void changeFavorite(Service p_service, QObject *p_context, bool p_flagFavOn, const QJsonObject &p_record,
                                FavoriteHandler p_handler) = 0;

    // The item menu of the record, and the pages its choices open
    // ({"pageCode", "data"}; empty when the record names none).
    virtual MoreMenu moreMenu(Service p_service, const QJsonObject &p_record) const = 0;
    virtual QJsonObject artistPage(Service p_service, const QJsonObject &p_record) const = 0;
    virtual QJsonObject albumPage(Service p_service, const QJsonObject &p_record) const = 0;

    // TIDAL's own playlists: the modal chooser, then the add.
    virtual void chooseTidalPlaylist(QWidget *p_parent, int p_trackId, PlaylistHandler p_onChosen) = 0;
    virtual void addToTidalPlaylist(QObject *p_context, const QString &p_playlistUuid, int p_trackId,
                                    DoneHandler p_onDone) = 0;

    virtual std::unique_ptr<TubeAdder> createTubeAdder(QWidget *p_parent, std::function<void(int)> p_onPlaylist,
                                                       std::function<void(QString)> p_onNewName) = 0;

    // Reads of the local media library, and where its covers are served.
    virtual QJsonArray selectLibrary(QObject *p_parent, const QString &p_sql, const SqliteHelper::Values &p_values) = 0;
    virtual QUrl libraryCoverUrl(const QString &p_path) const = 0;
};
