#pragma once
// Client of the TIDAL web API: one object per request, answering through
// its completion signals. Smallest form: the member's favourite ids, as the
// item more menu needs them; the other requests come with the TIDAL section.
#include <QJsonObject>
#include <QObject>

namespace tidal {

class ProcCommon : public QObject {
    Q_OBJECT
public:
    // Request ids sent with each request and returned with its reply.
    enum HttpRequestType {
        GetAll_UserFavorites = 25,
    };
    Q_ENUM(HttpRequestType)

    explicit ProcCommon(QObject *parent);

    // The ids of the logged-in TIDAL user's favourite albums, tracks,
    // playlists, artists and videos.
    void request_listAll_myFavoritesIds();

signals:
    // Keys "ALBUM", "TRACK", "PLAYLIST", "ARTIST", "VIDEO": arrays of ids.
    void completeReq_listAll_myFavoritesIds(QJsonObject jsonObj);

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObj);
};

} // namespace tidal
