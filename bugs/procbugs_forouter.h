#pragma once
// Bugs helpers for the views outside the Bugs section that show what the
// device plays. Static operations only; never instantiated.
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

private:
    ProcBugs_forOuter() = delete;
};

} // namespace bugs
