#pragma once
// Every request the radio pages send, how their replies are judged and
// read, the data a channel tile hands to the section, and the stored
// country choice. Device requests go to the control port without the
// device token; catalogue requests go to the maker's REST base; none of
// them carries the member's Authorization.
#include "core/networkhttp.h"
#include "core/stalereplyguard.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class DataRadio;

namespace RadioRequests {

// Device endpoints.
const QString get_radio_user_channels_item = QStringLiteral("get.radio.user.channels.item");
const QString set_radio_channel_item_add = QStringLiteral("set.radio.channel.item.add");
const QString set_radio_channel_item_delete = QStringLiteral("set.radio.channel.item.delete");
// Catalogue endpoints: a country's channels, the country list, a search.
const QString IF_LIRKRADIO_001 = QStringLiteral("IF_LIRKRADIO_001");
const QString IF_LIRKRADIO_002 = QStringLiteral("IF_LIRKRADIO_002");
const QString IF_LIRKRADIO_003 = QStringLiteral("IF_LIRKRADIO_003");

// The device's channel lists.
const QString filterFavorites = QStringLiteral("fav");
const QString filterUserChannels = QStringLiteral("etc");
// What the device answers to a channel name already in use.
const QString duplicateNameMessage = QStringLiteral("이미 사용 중인 채널 이름입니다.");

// Option type of a radio channel in the hover data.
const int opTypeRadioChannel = 21;
const int radioMainMenuCode = 5;

struct Request {
    QUrl url;
    QJsonObject body;
};

Request userChannels(const QString &p_filter);
// Name and URL go out trimmed.
Request addChannel(const QString &p_name, const QString &p_url);
Request deleteChannels(const QJsonArray &p_channels);
// Carries the device token; the id goes out as an array of one integer.
Request countryChannels(int p_countryId);
Request countryList();
Request searchChannels(const QString &p_text);

// Posts p_request; the reply reaches p_page's slot_responseHttp with
// p_id. With a guard the request is tagged with its current token.
template <class Page>
NetworkHttp *send(Page *p_page, int p_id, const Request &p_request, const StaleReplyGuard *p_guard = nullptr)
{
    auto *http = NetworkHttp::create(p_page, &Page::slot_responseHttp);
    if (p_guard)
        p_guard->tag(http);
    http->request(p_id, p_request.url.toString(QUrl::FullyEncoded), p_request.body, true, false);
    return http;
}

// A channel list of the device: "status"."outs" is "ok" in any case.
bool isChannelListAccepted(const QJsonObject &p_reply);
// A change on the device (add, delete, favourite), and the user page's
// list: the request went through and the answer has "status".
bool isChangeAccepted(const QJsonObject &p_reply);
// An add the device refused because the name is taken.
bool isDuplicateName(const QJsonObject &p_reply);
// The catalogue: "status"."resultCd" is "success" in any case.
bool isCatalogueAccepted(const QJsonObject &p_reply);

// The device channel objects of a list reply ("arr").
QJsonArray deviceChannelsOf(const QJsonObject &p_reply);
// Every channel of every country set of a country reply, in reply order.
QJsonArray countryChannelsOf(const QJsonObject &p_reply);
// The channels of a search reply ("data").
QJsonArray searchChannelsOf(const QJsonObject &p_reply);

struct Country {
    int id = 0;
    QString name;
};
QList<Country> countriesOf(const QJsonObject &p_reply);

// The device URLs of a favourite list reply.
QStringList favoriteUrlsOf(const QJsonObject &p_reply);
// A catalogue channel is a favourite when some favourite URL starts with
// its URL up to the first "?" (case-sensitive).
bool isFavoriteUrl(const QString &p_radioUrl, const QStringList &p_favoriteUrls);

// Which page hands a tile's button to the section.
enum class HoverPage { Favorites, Country, User, Search };
// The hover data of a "fav" or "play" press; for "fav" it carries the
// toggle object taken from the record as it is before the change.
QJsonObject hoverData(const DataRadio &p_record, const QString &p_code, HoverPage p_page);

// The stored country choice ("settings/radio_countryID", default 2;
// "settings/countryNAME", default "KOREA").
int storedCountryId();
QString storedCountryName(const QString &p_default = QStringLiteral("KOREA"));
void storeCountry(int p_countryId, const QString &p_countryName);

} // namespace RadioRequests
