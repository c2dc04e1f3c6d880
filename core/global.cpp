#include "core/global.h"

#include <QSettings>

namespace {

// Runs during static initialisation, before main has named the application,
// so the settings store is named explicitly.
class SettingsReader {
public:
    SettingsReader()
        : m_settings(AppSettings::organizationName, AppSettings::applicationName)
    {
    }
    // A base address, changeable in the settings ("endpoints/<member>").
    QString endpoint(const char *p_name, const QString &p_default)
    {
        return read(QStringLiteral("endpoints/"), p_name, p_default);
    }
    // A service client identifier ("credentials/<member>"); never logged.
    QString credential(const char *p_name, const QString &p_default)
    {
        return read(QStringLiteral("credentials/"), p_name, p_default);
    }

private:
    QString read(const QString &p_group, const char *p_name, const QString &p_default)
    {
        return m_settings.value(p_group + QLatin1String(p_name), p_default).toString();
    }
    QSettings m_settings;
};

// The cloud and web-site hosts are configuration values; the defaults name
// no real host.
const char cloudBeta[] = "http://api-beta.lirk.invalid";
const char cloudRelease[] = "https://api.lirk.invalid";

QString join(const char *p_base, const char *p_path)
{
    return QString::fromLatin1(p_base) + QLatin1String(p_path);
}

} // namespace

Global::Global()
{
    SettingsReader settings;

    // The device's ports are settings too, so a local fake can serve on free ones.
    port = settings.endpoint("port", "9283");
    port_img = settings.endpoint("port_img", "8192");

    api_legacyV3_beta = settings.endpoint("api_legacyV3_beta", join(cloudBeta, "/legacy/v3"));
    api_legacyV3 = settings.endpoint("api_legacyV3", join(cloudRelease, "/legacy/v3"));
    api_legacyMod_beta = settings.endpoint("api_legacyMod_beta", join(cloudBeta, "/legacy/mod"));
    api_legacyMod = settings.endpoint("api_legacyMod", join(cloudRelease, "/legacy/mod"));
    api_rest = settings.endpoint("api_rest", "https://media.lirk.invalid:18081/v2/rest/lirk");
    api_itunesSearch = settings.endpoint("api_itunesSearch", "https://itunes.apple.com/search");
    api_newpipe = settings.endpoint("api_newpipe", join(cloudBeta, "/newpipe/v1"));

    tidal_api = settings.endpoint("tidal_api", "https://api.tidal.com/v1");
    tidal_token = settings.credential("tidal_token", "Wq7RfT2mYb9LzK4e");
    tidal_clientId = settings.credential("tidal_clientId", "Hn3GvX8sPd5QaJ1u");
    tidal_loginUrl = settings.endpoint("tidal_loginUrl", "https://login.tidal.com");
    tidal_authUrl = settings.endpoint("tidal_authUrl", "https://auth.tidal.com/v1");
    tidal_api2 = settings.endpoint("tidal_api2", "https://api.tidal.com/v1");
    redirectUrl = settings.endpoint("redirectUrl",
                                    "https://www-beta.lirk.invalid/service/application/login?app=bugs/callback");
    tidal_codeValue.clear();
    tidal_imageUrl = settings.endpoint("tidal_imageUrl", "http://resources.tidal.com/images/");
    tidal_clientSecret = settings.credential("tidal_clientSecret", QString());
    tidal_codeVerifier.clear();

    qobuz_api = settings.endpoint("qobuz_api", "https://www.qobuz.com/api.json/0.2");
    qobuz_appId = settings.credential("qobuz_appId", "517260839");

    bugs_secureUrl = settings.endpoint("bugs_secureUrl", "https://secure.bugs.co.kr");
    bugs_redirectUrl = settings.endpoint("bugs_redirectUrl", redirectUrl);
    bugs_api = settings.endpoint("bugs_api", "https://api.bugs.co.kr/open");
    bugs_apiVersion = "5";
    bugs_clientId = settings.credential("bugs_clientId", "pelnor");
    bugs_clientSecret = settings.credential("bugs_clientSecret", "vob!QT2x");
    bugs_clientInfo = {"CLIENT", "LIRK", "1.0.0"};

    lang = "ko";

    cloudPaths.album_isFavorite = "/album/isfavorite";
    cloudPaths.playlist_create = "/playlist/create";
    cloudPaths.album_favoriteDelete = "/album/favorite/delete";
    cloudPaths.album_favoriteAdd = "/album/favorite/add";
    cloudPaths.track_isFavorite = "/track/isfavorite";
    cloudPaths.track_favoriteDelete = "/track/favorite/delete";
    cloudPaths.track_favoriteAdd = "/track/favorite/add";
    cloudPaths.music_rateGet = "/music.rate.get";
    cloudPaths.music_rateSet = "/music.rate.set";
    cloudPaths.playlist_favoritesAdd = "/playlist/favorites/add";
    cloudPaths.playlist_favoritesDelete = "/playlist/favorites/delete";

    port_db = settings.endpoint("port_db", "9286");
    api_suggestion = settings.endpoint("api_suggestion", "https://suggestqueries.google.com");

    tube_menuNo = {0, 0};
    windowGeometry = {0, 0, 0, 0};
    flagConnected = false;
    currMainMenuCode = 0;
}
