/*
 * Holds the wire format of the radio pages in one place: builders pair a URL with a JSON body,
 * predicates judge a reply, and readers pull channels, countries or favourite URLs out of it. A
 * page sends a built request, asks the predicate that fits the endpoint, and only then reads the
 * lists. The country choice is the one thing kept between runs, in QSettings; the other functions
 * work from their arguments and the global device data.
 */
#include "radio/radiorequests.h"

#include "core/appsettings.h"
#include "core/constants.h"
#include "core/dataradio.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/jsonutil.h"

#include <QSettings>

namespace RadioRequests {

namespace {

QUrl catalogueUrl(const QString &p_endpoint)
{
    // Both parts go into one arg() call, so a percent sign in the base is not taken for a
    // placeholder in a second pass. A base of "base" and IF_LIRKRADIO_002 give
    // "base/IF_LIRKRADIO_002".
    return QUrl(QStringLiteral("%1/%2").arg(global.api_rest, p_endpoint));
}

bool statusTextIs(const QJsonObject &p_reply, const QString &p_key, const QString &p_expected)
{
    // A reply without a "status" object is refused here. A missing key, or one holding a number,
    // is refused by isString() below, while "OK" matches an expected "ok".
    if (!JsonUtil::isFlagOk(p_reply) || !p_reply.value(QLatin1String("status")).isObject())
        return false;
    const QJsonValue value = p_reply.value(QLatin1String("status")).toObject().value(p_key);
    return value.isString() && value.toString().compare(p_expected, Qt::CaseInsensitive) == 0;
}

} // namespace

Request userChannels(const QString &p_filter)
{
    return {DeviceApi::controlUrl(get_radio_user_channels_item), QJsonObject{{"filter", p_filter}}};
}

Request addChannel(const QString &p_name, const QString &p_url)
{
    return {DeviceApi::controlUrl(set_radio_channel_item_add),
            QJsonObject{{"channelAddNm", p_name.trimmed()}, {"channelAddUrl", p_url.trimmed()}}};
}

Request deleteChannels(const QJsonArray &p_channels)
{
    return {DeviceApi::controlUrl(set_radio_channel_item_delete), QJsonObject{{"arr", p_channels}}};
}

Request countryChannels(int p_countryId)
{
    return {catalogueUrl(IF_LIRKRADIO_001),
            QJsonObject{{"lirkToken", global.device.getDeviceLirkToken()}, {"countryID", QJsonArray{p_countryId}}}};
}

Request countryList()
{
    return {catalogueUrl(IF_LIRKRADIO_002), QJsonObject{{"lirkToken", global.device.getDeviceLirkToken()}}};
}

Request searchChannels(const QString &p_text)
{
    return {catalogueUrl(IF_LIRKRADIO_003), QJsonObject{{"searchText", p_text}}};
}

bool isChannelListAccepted(const QJsonObject &p_reply)
{
    return statusTextIs(p_reply, QStringLiteral("outs"), QStringLiteral("ok"));
}

bool isChangeAccepted(const QJsonObject &p_reply)
{
    // Tests only that "status" is there, not what it says, so the answer to a name already in use
    // passes as well. Where that matters, isDuplicateName() has to be asked too.
    return JsonUtil::isFlagOk(p_reply) && p_reply.contains(QLatin1String("status"));
}

bool isDuplicateName(const QJsonObject &p_reply)
{
    // The message is compared exactly, case included. A "status" that is not an object reads as an
    // empty message and does not match.
    return isChangeAccepted(p_reply)
        && p_reply.value(QLatin1String("status")).toObject().value(QLatin1String("message")).toString()
        == duplicateNameMessage;
}

bool isCatalogueAccepted(const QJsonObject &p_reply)
{
    return statusTextIs(p_reply, QStringLiteral("resultCd"), QStringLiteral("success"));
}

QJsonArray deviceChannelsOf(const QJsonObject &p_reply)
{
    return JsonUtil::getJsonArray(p_reply, QStringLiteral("arr"));
}

QJsonArray countryChannelsOf(const QJsonObject &p_reply)
{
    QJsonArray channels;
    const QJsonObject data = JsonUtil::getJsonObject(p_reply, KEY_DATA);
    // Flattens the nested sets into one array: a set of three channels followed by a set of two
    // gives five, the first set's three in front.
    for (const QJsonValue &set : JsonUtil::getJsonArray(data, QStringLiteral("country_ch_set")))
        JsonUtil::appendArray(channels, JsonUtil::getJsonArray(set.toObject(), QStringLiteral("ch_info")));
    return channels;
}

QJsonArray searchChannelsOf(const QJsonObject &p_reply)
{
    return JsonUtil::getJsonArray(p_reply, KEY_DATA);
}

QList<Country> countriesOf(const QJsonObject &p_reply)
{
    QList<Country> countries;
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_reply, KEY_DATA)) {
        const QJsonObject country = value.toObject();
        countries.append({JsonUtil::getInt(country, QStringLiteral("countryID")),
                          JsonUtil::getString(country, QStringLiteral("countryName"))});
    }
    return countries;
}

QStringList favoriteUrlsOf(const QJsonObject &p_reply)
{
    QStringList urls;
    for (const QJsonValue &value : deviceChannelsOf(p_reply)) {
        // A new record for each entry, so no field of the previous channel can show through where
        // this one has none.
        DataRadio record;
        record.setData(value.toObject());
        urls.append(record.getRadio_url());
    }
    return urls;
}

bool isFavoriteUrl(const QString &p_radioUrl, const QStringList &p_favoriteUrls)
{
    // The query is cut from the catalogue URL only, and the favourite may go on after the prefix:
    // "s/live?id=7" becomes "s/live", which matches a favourite "s/live?id=9" but not "S/live".
    const QString prefix = p_radioUrl.section(QLatin1Char('?'), 0, 0);
    for (const QString &favorite : p_favoriteUrls)
        if (favorite.startsWith(prefix, Qt::CaseSensitive))
            return true;
    return false;
}

QJsonObject hoverData(const DataRadio &p_record, const QString &p_code, HoverPage p_page)
{
    // "op_data" is an array even though it holds just the one pressed channel.
    QJsonObject data{{KEY_OP_TYPE, opTypeRadioChannel},
                     {"op_data", QJsonArray{p_record.getJsonData()}},
                     {"op_albumImg", QString()},
                     {"flagFavorChannel", p_page == HoverPage::Favorites}};
    // Only a favourite press carries the toggle object, so it must be taken before the record's
    // mark is changed; a play press goes out without this key.
    if (p_code == BTN_FAV)
        data.insert("data_fav", p_record.getJsonData_fav());
    if (p_page == HoverPage::Favorites)
        data.insert("op_cntStar", 0);
    if (p_page == HoverPage::Search)
        data.insert(KEY_MAIN_CODE, radioMainMenuCode);
    return data;
}

int storedCountryId()
{
    // The default 2 applies only while nothing is stored; a stored value that is not a number
    // reads as 0.
    return QSettings(AppSettings::organizationName, AppSettings::applicationName)
        .value(AppSettings::key_radioCountryId, 2)
        .toInt();
}

QString storedCountryName(const QString &p_default)
{
    return QSettings(AppSettings::organizationName, AppSettings::applicationName)
        .value(AppSettings::key_countryName, p_default)
        .toString();
}

void storeCountry(int p_countryId, const QString &p_countryName)
{
    // Id and name are written together because they are read back separately and must describe the
    // same country. Other QSettings objects of this process see the new values at once.
    QSettings settings(AppSettings::organizationName, AppSettings::applicationName);
    settings.setValue(AppSettings::key_radioCountryId, p_countryId);
    settings.setValue(AppSettings::key_countryName, p_countryName);
}

} // namespace RadioRequests
