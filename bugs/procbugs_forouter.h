#pragma once
// Bugs helpers for the views outside the Bugs section that show what the
// device plays. Static operations only; never instantiated. They read the
// Bugs API object the device reports (the one that was queued): a track
// ("track_id", "album" → "album_id", "artists"[], "mvs"[]) or a music
// video ("mv_id", "artists"[]).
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
    // track's album, the first artist of a track or video; empty when the
    // id is not above 0.
    static QJsonObject get_pageJson_albumDetail_ofTrack(const QJsonObject &p_track);
    static QJsonObject get_pageJson_artistDetail_ofTrack(const QJsonObject &p_track);
    static QJsonObject get_pageJson_artistDetail_ofVideo(const QJsonObject &p_video);

private:
    ProcBugs_forOuter() = delete;
};

} // namespace bugs
