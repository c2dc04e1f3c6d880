#pragma once
// Bugs helpers for the views outside the Bugs section that show what the
// device plays. Static operations only; never instantiated. They read the
// program's own JSON form of a Bugs track ("track_id", "track_title",
// "album_id", "album_title", "album_image", "list_artist_id",
// "list_artist_nm", "list_mv_id") or music video ("mv_id", "mv_title",
// "image", "list_artist_id", "list_artist_nm"), as the device reports it.
#include "widget/optmoretypes.h"

#include <QJsonObject>
#include <QObject>

namespace bugs {

class ProcBugs_forOuter : public QObject {
    Q_OBJECT
public:
    // "track_id" of a Bugs API track, a number or a decimal text; 0 when absent.
    static int get_trackId(const QJsonObject &p_jsonObject);
    // "mv_id" of a Bugs API music video, read the same way.
    static int get_videoId(const QJsonObject &p_jsonObject);

    // True when the track lists at least one music video.
    static bool check_hasMV_ofTrack(const QJsonObject &p_track);
    static OptMoreTypes::HeaderData get_optHeaderData_ofTrack(const QJsonObject &p_track);
    static OptMoreTypes::HeaderData get_optHeaderData_ofVideo(const QJsonObject &p_video);

    // Navigation messages {"pageCode", "data"} in the Bugs section: the
    // track's album (empty when its id is 0), the first artist of a track or
    // video (empty when there is none).
    static QJsonObject get_pageJson_albumDetail_ofTrack(const QJsonObject &p_track);
    static QJsonObject get_pageJson_artistDetail_ofTrack(const QJsonObject &p_track);
    static QJsonObject get_pageJson_artistDetail_ofVideo(const QJsonObject &p_video);

private:
    ProcBugs_forOuter() = delete;
};

} // namespace bugs
