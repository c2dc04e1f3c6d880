/*
 * Answers star rating questions by signal, and only the album mode goes to the network.
 * request_getStarRate either emits 0 before it returns, returns without an answer, or sends a
 * request whose reply comes to slot_responseHttp, which picks the signal by the request id.
 * Callers therefore have to connect the signals before they ask.
 */
#include "widget/procstardata.h"

#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"
#include "core/networkhttp.h"

namespace common {

namespace {
const int HTTP_GET_RATE_ALBUM = 8000;
// Accepted in replies; nothing sends them yet.
const int HTTP_GET_RATE_FIRST_OTHER = 8001;
const int HTTP_GET_RATE_LAST_OTHER = 8003;
const int HTTP_SET_RATE_FIRST = 8100;
const int HTTP_SET_RATE_LAST = 8103;
} // namespace

ProcStarData::ProcStarData(QObject *parent)
    : QObject(parent)
{
}

bool ProcStarData::isLibraryMode(OptMoreTypes::PopupMenuMode p_mode)
{
    return p_mode == OptMoreTypes::Music_Album || p_mode == OptMoreTypes::Music_Playlist
           || p_mode == OptMoreTypes::Music_Track || p_mode == OptMoreTypes::Lirktube_Video;
}

bool ProcStarData::isLibraryId(const QString &p_id)
{
    // An empty or non-numeric id leaves ok false; \"0\" and negative numbers parse but are refused
    // by the second test.
    bool ok = false;
    const qlonglong id = p_id.toLongLong(&ok);
    return ok && id > 0;
}

void ProcStarData::request_getStarRate(OptMoreTypes::PopupMenuMode p_mode, QString p_id)
{
    if (!isLibraryMode(p_mode)) {
        emit signal_completed_getStarRate(0);
        return;
    }
    if (p_mode != OptMoreTypes::Music_Album)
        return;
    // An album that is not in the device's library has no rating there.
    if (!isLibraryId(p_id) || global.device.getDeviceIP().isEmpty()) {
        // Also taken when no device address is known, so no request is built without a host.
        emit signal_completed_getStarRate(0);
        return;
    }
    auto *http = NetworkHttp::create(this, &ProcStarData::slot_responseHttp);
    const QJsonObject body{{"id", p_id}, {"isAlbum", false}};
    http->request(HTTP_GET_RATE_ALBUM, DeviceApi::controlUrl(global.cloudPaths.music_rateGet).toString(), body, true,
                  false);
}

void ProcStarData::request_setStarRate(OptMoreTypes::PopupMenuMode p_mode, QString p_id, int p_starRate)
{
    Q_UNUSED(p_id)
    starRate = p_starRate;
    if (!isLibraryMode(p_mode))
        emit signal_completed_setStarRate(starRate);
}

void ProcStarData::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_GET_RATE_ALBUM) {
        // A failed reply and a reply without starRate both count as 0.
        const int rate = JsonUtil::isFlagOk(p_jsonObject) ? JsonUtil::getInt(p_jsonObject, "starRate", 0) : 0;
        // Keeps the rating within 0 to 5 whatever the device sends: 7 becomes 5 and -1 becomes 0.
        emit signal_completed_getStarRate(qBound(0, rate, 5));
    } else if (p_id >= HTTP_GET_RATE_FIRST_OTHER && p_id <= HTTP_GET_RATE_LAST_OTHER) {
        emit signal_completed_getStarRate(5);
    } else if (p_id >= HTTP_SET_RATE_FIRST && p_id <= HTTP_SET_RATE_LAST) {
        // The rate comes from the member kept by request_setStarRate, not from the reply.
        emit signal_completed_setStarRate(starRate);
    }
}

} // namespace common
