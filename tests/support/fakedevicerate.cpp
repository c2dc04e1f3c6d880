/*
 * Keeps all ratings in one flat object whose key prefix separates albums from tracks, so album 12
 * and track 12 are rated independently. Both handlers first bring the id into one text form with
 * bodyId and answer 400 when that fails, before any rating is read or written. They then use
 * starRate and setStarRate, so ratings set directly and ratings set by request are the same data.
 */
#include "fakedevicerate.h"

#include <cmath>

namespace {

const QString KEY_RATES = "starRates";

QString rateKey(const QString &p_id, bool p_flagAlbum)
{
    return (p_flagAlbum ? "album:" : "track:") + p_id;
}

// The id of a body as text: "12" for 12 and for "12"; empty when absent or
// not a positive whole number.
QString bodyId(const QJsonObject &p_body)
{
    const QJsonValue value = p_body.value("id");
    qlonglong id = 0;
    if (value.isString())
        id = value.toString().toLongLong();
    else if (value.isDouble() && value.toDouble() == std::floor(value.toDouble()))
        id = qlonglong(value.toDouble());
    // Writing the number out again gives one key for all spellings: "012" and 12.0 both become
    // "12", while "abc", 12.5 and -3 come out empty.
    return id > 0 ? QString::number(id) : QString();
}

FakeHttpServer::Reply answerGet(FakeDevice &p_device, const FakeHttpServer::Request &p_request)
{
    const QJsonObject body = p_request.json();
    const QString id = bodyId(body);
    if (id.isEmpty())
        return FakeHttpServer::Reply::withStatus(400);
    const int rate = starRate(p_device, id, body.value("isAlbum").toBool());
    return FakeHttpServer::Reply::json(
        QJsonObject{{"code", "G0000"}, {"status", QJsonObject{{"code", "G0000"}}}, {"starRate", rate}});
}

FakeHttpServer::Reply answerSet(FakeDevice &p_device, const FakeHttpServer::Request &p_request)
{
    const QJsonObject body = p_request.json();
    const QString id = bodyId(body);
    // The default of -1 makes a missing or non-numeric rating fail the range check below; a
    // default of 0 would silently store it as a valid rating.
    const int rate = body.value("starRate").toInt(-1);
    if (id.isEmpty() || rate < 0 || rate > 5)
        return FakeHttpServer::Reply::withStatus(400);
    setStarRate(p_device, id, body.value("isAlbum").toBool(), rate);
    // The device's replies carry a "status" object, which the pages look for.
    return FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}, {"status", QJsonObject{{"code", "G0000"}}}});
}

} // namespace

void installStarRates(FakeDevice &p_device)
{
    // Ratings set before the installation are kept.
    if (!p_device.state().contains(KEY_RATES))
        p_device.state()[KEY_RATES] = QJsonObject();
    p_device.route("music.rate.get", [&p_device](const FakeHttpServer::Request &p_request) {
        return answerGet(p_device, p_request);
    });
    p_device.route("music.rate.set", [&p_device](const FakeHttpServer::Request &p_request) {
        return answerSet(p_device, p_request);
    });
}

// Changes a copy of the object and stores it back. Neither range nor id is checked here, so a
// caller must pass the id in the form bodyId writes: a rating stored under "012" would not be
// found by a request for 12.
void setStarRate(FakeDevice &p_device, const QString &p_id, bool p_flagAlbum, int p_starRate)
{
    QJsonObject rates = p_device.state().value(KEY_RATES).toObject();
    rates[rateKey(p_id, p_flagAlbum)] = p_starRate;
    p_device.state()[KEY_RATES] = rates;
}

// An item without a rating reads as 0, just like one that was set to 0.
int starRate(FakeDevice &p_device, const QString &p_id, bool p_flagAlbum)
{
    return p_device.state().value(KEY_RATES).toObject().value(rateKey(p_id, p_flagAlbum)).toInt(0);
}
