/*
 * Answers the radio requests of a FakeRest from two state entries, a list of countries and an
 * object of channel lists keyed by country id. install() sets up the routes, and their handlers
 * read the state at request time, so setters may run before or after it. A country's channels go
 * out in small sets, while a search returns one flat list.
 */
#include "fakerestradio.h"

namespace FakeRestRadio {

namespace {

const QString KEY_COUNTRIES = QStringLiteral("radioCountries");
const QString KEY_CHANNELS = QStringLiteral("radioChannels");
const int CHANNELS_PER_SET = 3;

// An unknown country, or no channels at all, falls through the conversions to an empty array.
QJsonArray channelsOfCountry(FakeRest &p_rest, int p_countryId)
{
    return p_rest.state().value(KEY_CHANNELS).toObject().value(QString::number(p_countryId)).toArray();
}

// Five channels give a set of three and a set of two. The qMin stops the last set at the end of
// the list, and no channels give no sets.
QJsonArray countrySets(const QJsonArray &p_channels)
{
    QJsonArray sets;
    for (int i = 0; i < p_channels.size(); i += CHANNELS_PER_SET) {
        QJsonArray info;
        for (int j = i; j < qMin(i + CHANNELS_PER_SET, p_channels.size()); ++j)
            info.append(p_channels.at(j));
        sets.append(QJsonObject{{"ch_info", info}});
    }
    return sets;
}

QJsonArray matching(FakeRest &p_rest, const QString &p_text)
{
    QJsonArray found;
    const QJsonObject all = p_rest.state().value(KEY_CHANNELS).toObject();
    // Countries come in the order of their keys as text, so "10" is before "2". In the sample,
    // "jazz" finds "Busan Jazz Radio" and then "Tokyo_Jazz_Cafe".
    for (auto it = all.constBegin(); it != all.constEnd(); ++it)
        for (const QJsonValue &value : it.value().toArray())
            if (!p_text.isEmpty() && value.toObject().value("radio_nm").toString().contains(p_text, Qt::CaseInsensitive))
                found.append(value);
    return found;
}

} // namespace

// The key is made from the name, so channels of equal name share a key.
QJsonObject channel(const QString &p_name, const QString &p_url, const QString &p_country)
{
    return QJsonObject{{"radio_key", QStringLiteral("key-%1").arg(p_name)},
                       {"radio_nm", p_name},
                       {"radio_url", p_url},
                       {"radio_thumbnail_url", ""},
                       {"radio_cate", "music"},
                       {"radio_type", "1"},
                       {"country", p_country}};
}

void install(FakeRest &p_rest)
{
    // The handlers copy this pointer and run after install() has returned, so p_rest must outlive
    // its routes.
    FakeRest *rest = &p_rest;
    rest->route("IF_LIRKRADIO_001", [rest](const FakeHttpServer::Request &p_request) {
        // The id comes inside an array, of which the first entry counts. A missing or empty array
        // gives -1, which leads to an empty answer unless channels are stored for -1.
        const int countryId = p_request.json().value("countryID").toArray().at(0).toInt(-1);
        return FakeRest::answer(QJsonObject{{"country_ch_set", countrySets(channelsOfCountry(*rest, countryId))}});
    });
    rest->route("IF_LIRKRADIO_002", [rest](const FakeHttpServer::Request &) {
        return FakeRest::answer(rest->state().value(KEY_COUNTRIES).toArray());
    });
    rest->route("IF_LIRKRADIO_003", [rest](const FakeHttpServer::Request &p_request) {
        return FakeRest::answer(matching(*rest, p_request.json().value("searchText").toString()));
    });
}

void setCountries(FakeRest &p_rest, const QJsonArray &p_countries)
{
    p_rest.state().insert(KEY_COUNTRIES, p_countries);
}

// Replaces one country's channels and keeps the others. The object is read as a copy, so it is
// inserted again.
void setCountryChannels(FakeRest &p_rest, int p_countryId, const QJsonArray &p_channels)
{
    QJsonObject all = p_rest.state().value(KEY_CHANNELS).toObject();
    all.insert(QString::number(p_countryId), p_channels);
    p_rest.state().insert(KEY_CHANNELS, all);
}

void addSampleCatalogue(FakeRest &p_rest)
{
    setCountries(p_rest, {QJsonObject{{"countryID", 2}, {"countryName", "KOREA"}},
                          QJsonObject{{"countryID", 3}, {"countryName", "JAPAN"}},
                          QJsonObject{{"countryID", 5}, {"countryName", "USA"}}});
    // arg() returns a new string and leaves the pattern as it is, so one pattern serves all
    // channels.
    const QString stream = QStringLiteral("http://127.0.0.2:9306/stream/%1");
    // Five channels, so this country shows both a full set and a partly filled one.
    setCountryChannels(p_rest, 2, {channel("Seoul_Classic_FM", stream.arg("seoul-classic")),
                                   channel("Busan Jazz Radio", stream.arg("busan-jazz")),
                                   channel("KBS Cool FM 89.1", stream.arg("kbs-cool")),
                                   channel("Arirang_Radio", stream.arg("arirang")),
                                   channel("Incheon Traffic", stream.arg("incheon-traffic"))});
    setCountryChannels(p_rest, 3, {channel("Tokyo_Jazz_Cafe", stream.arg("tokyo-jazz"), "JP"),
                                   channel("Osaka Pop Station", stream.arg("osaka-pop"), "JP")});
    setCountryChannels(p_rest, 5, {channel("Boston Public Radio", stream.arg("boston"), "US")});
}

} // namespace FakeRestRadio
