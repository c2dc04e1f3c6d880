#pragma once
// The radio half of the fake REST catalogue:
//
//   "IF_LIRKRADIO_001" {"lirkToken", "countryID": [id]}: the channels of that
//   country, three to a "country_ch_set" element under "data";
//   "IF_LIRKRADIO_002" {"lirkToken"}: the countries, [{"countryID",
//   "countryName"}] under "data";
//   "IF_LIRKRADIO_003" {"searchText"}: every channel whose name holds the
//   text (ignoring case) under "data".
//
// State keys: "radioCountries" (array), "radioChannels" ({country id as
// text: [catalogue channel objects]}).
#include "fakerest.h"

#include <QJsonArray>
#include <QJsonObject>

namespace FakeRestRadio {

void install(FakeRest &p_rest);

// A channel object as the catalogue gives it (every value a string).
QJsonObject channel(const QString &p_name, const QString &p_url, const QString &p_country = QStringLiteral("KR"));

void setCountries(FakeRest &p_rest, const QJsonArray &p_countries);
void setCountryChannels(FakeRest &p_rest, int p_countryId, const QJsonArray &p_channels);

// A few countries and channels for hand runs and tests: KOREA (2), JAPAN
// (3), USA (5).
void addSampleCatalogue(FakeRest &p_rest);

} // namespace FakeRestRadio
