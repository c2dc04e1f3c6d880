#pragma once
// The services the full-screen page reaches through FullScreenServices:
// TIDAL, Qobuz and Bugs items, the LirkTube playlist adder and the music
// library, as their own sections provide them.
#include "playback/fullscreenservices.h"

class FullScreenServiceAdapter : public FullScreenServices
{
public:
    // Registers one adapter with the page; called with the shell's parts.
    static void install();

    int trackId(Service p_service, const QJsonObject &p_record) const override;
    void requestFavorite(Service p_service, QObject *p_context, const QJsonObject &p_record,
                         FavoriteHandler p_handler) override;
    void changeFavorite(Service p_service, QObject *p_context, bool p_flagFavOn, const QJsonObject &p_record,
                        FavoriteHandler p_handler) override;

    MoreMenu moreMenu(Service p_service, const QJsonObject &p_record) const override;
    QJsonObject artistPage(Service p_service, const QJsonObject &p_record) const override;
    QJsonObject albumPage(Service p_service, const QJsonObject &p_record) const override;

    void chooseTidalPlaylist(QWidget *p_parent, int p_trackId, PlaylistHandler p_onChosen) override;
    void addToTidalPlaylist(QObject *p_context, const QString &p_playlistUuid, int p_trackId,
                            DoneHandler p_onDone) override;

    std::unique_ptr<TubeAdder> createTubeAdder(QWidget *p_parent, std::function<void(int)> p_onPlaylist,
                                               std::function<void(QString)> p_onNewName) override;

    QJsonArray selectLibrary(QObject *p_parent, const QString &p_sql, const SqliteHelper::Values &p_values) override;
    QUrl libraryCoverUrl(const QString &p_path) const override;
};
