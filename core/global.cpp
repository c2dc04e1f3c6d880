/*
 * Fills the process-wide settings object from one list of keys and defaults, readValues(), which
 * is run in two passes. The constructor runs it with a reader that has no store, so the listed
 * members take their defaults; readSettings() runs it again with a reader on the named store and
 * overwrites them. A key absent from the store therefore brings back the default written here, not
 * what the member held before. Fixed paths, language and window state are set in the constructor
 * and left alone by the second pass.
 */
#include "core/global.h"

#include "core/appsettings.h"

#include <QSettings>

#include <memory>

namespace {

// Reads one value per member from the settings store, or gives the default
// when there is no store (at construction, before main has named the
// application). The store is named explicitly: the application's own
// organisation name is changed later for the web engine's storage.
class SettingsReader {
public:
    explicit SettingsReader(bool p_flagReadStore)
    {
        if (p_flagReadStore)
            m_settings = std::make_unique<QSettings>(AppSettings::organizationName, AppSettings::applicationName);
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
    // A bound of the requests ("limits/<member>"); a value that is not a
    // positive number keeps the default.
    qint64 limit(const char *p_name, qint64 p_default)
    {
        bool ok = false;
        // The default travels as text because read() deals in strings: 10000 becomes "10000" and
        // parses back unchanged when nothing is stored.
        const qint64 value = read(QStringLiteral("limits/"), p_name, QString::number(p_default)).toLongLong(&ok);
        // A stored "5000" gives 5000; "0", "-1", "20s" and an empty value all give p_default, so a
        // stored 0 cannot switch a bound off.
        return ok && value > 0 ? value : p_default;
    }

private:
    QString read(const QString &p_group, const char *p_name, const QString &p_default)
    {
        if (!m_settings)
            return p_default;
        // A key that is present wins even when its text is empty; p_default stands in only for a
        // missing key.
        return m_settings->value(p_group + QLatin1String(p_name), p_default).toString();
    }
    std::unique_ptr<QSettings> m_settings;
};

// The cloud and web-site hosts are configuration values; the defaults name
// no real host.
const char cloudBeta[] = "http://api-beta.lirk.invalid";
// Plain character arrays are ready before any dynamic initialisation. A QString here might not be
// built yet when another source file's `global` reference runs the constructor during static
// initialisation.
const char cloudRelease[] = "https://api.lirk.invalid";

// Adds no separator, so the base ends without a slash and the path brings its own, as "/legacy/v3"
// does.
QString join(const char *p_base, const char *p_path)
{
    return QString::fromLatin1(p_base) + QLatin1String(p_path);
}

// Each key repeats its member's name, and one line gives a member both its default and its store
// override. The numeric bounds have no initialiser in the class, so a new one needs its line here.
void readValues(Global &p_global, SettingsReader &settings)
{
    // The device's ports are settings too, so a local fake can serve on free ones.
    p_global.port = settings.endpoint("port", "9283");
    p_global.port_img = settings.endpoint("port_img", "8192");

    p_global.api_legacyV3_beta = settings.endpoint("api_legacyV3_beta", join(cloudBeta, "/legacy/v3"));
    p_global.api_legacyV3 = settings.endpoint("api_legacyV3", join(cloudRelease, "/legacy/v3"));
    p_global.api_legacyMod_beta = settings.endpoint("api_legacyMod_beta", join(cloudBeta, "/legacy/mod"));
    p_global.api_legacyMod = settings.endpoint("api_legacyMod", join(cloudRelease, "/legacy/mod"));
    p_global.api_rest = settings.endpoint("api_rest", "https://media.lirk.invalid:18081/v2/rest/lirk");
    p_global.api_itunesSearch = settings.endpoint("api_itunesSearch", "https://itunes.apple.com/search");
    p_global.api_newpipe = settings.endpoint("api_newpipe", join(cloudBeta, "/newpipe/v1"));

    p_global.tidal_api = settings.endpoint("tidal_api", "https://api.tidal.com/v1");
    p_global.tidal_token = settings.credential("tidal_token", "Wq4ZjS8gFt5FpT7w");
    p_global.tidal_clientId = settings.credential("tidal_clientId", "Hn1LqU7oNl3TgC3v");
    p_global.tidal_loginUrl = settings.endpoint("tidal_loginUrl", "https://login.tidal.com");
    p_global.tidal_authUrl = settings.endpoint("tidal_authUrl", "https://auth.tidal.com/v1");
    p_global.tidal_api2 = settings.endpoint("tidal_api2", "https://api.tidal.com/v1");
    p_global.redirectUrl = settings.endpoint("redirectUrl",
                                    "https://www-beta.lirk.invalid/service/application/login?app=bugs/callback");
    p_global.tidal_imageUrl = settings.endpoint("tidal_imageUrl", "http://resources.tidal.com/images/");
    p_global.tidal_clientSecret = settings.credential("tidal_clientSecret", QString());

    p_global.qobuz_api = settings.endpoint("qobuz_api", "https://www.qobuz.com/api.json/0.2");
    p_global.qobuz_appId = settings.credential("qobuz_appId", "517260839");

    p_global.bugs_secureUrl = settings.endpoint("bugs_secureUrl", "https://secure.bugs.co.kr");
    // redirectUrl has to be read before this line, since its value is the default here: a store
    // that changes only "endpoints/redirectUrl" moves both addresses, while
    // "endpoints/bugs_redirectUrl" changes this one alone.
    p_global.bugs_redirectUrl = settings.endpoint("bugs_redirectUrl", p_global.redirectUrl);
    p_global.bugs_api = settings.endpoint("bugs_api", "https://api.bugs.co.kr/open");
    p_global.bugs_clientId = settings.credential("bugs_clientId", "pelnor");
    p_global.bugs_clientSecret = settings.credential("bugs_clientSecret", "vob!QT2x");

    p_global.port_db = settings.endpoint("port_db", "9286");
    p_global.api_suggestion = settings.endpoint("api_suggestion", "https://suggestqueries.google.com");
    p_global.youtube_watchUrl = settings.endpoint("youtube_watchUrl", "https://www.youtube.com/watch?v=");
    p_global.youtube_siteUrl = settings.endpoint("youtube_siteUrl", "https://www.youtube.com");
    p_global.youtube_thumbnailUrl = settings.endpoint("youtube_thumbnailUrl", "http://i.ytimg.com");

    p_global.http_timeoutMs_device = int(settings.limit("http_timeoutMs_device", 10000));
    p_global.http_timeoutMs = int(settings.limit("http_timeoutMs", 20000));
    p_global.http_maxReplyBytes = settings.limit("http_maxReplyBytes", 32LL << 20);
    p_global.download_timeoutMs = int(settings.limit("download_timeoutMs", 20000));
    p_global.download_maxBytes = settings.limit("download_maxBytes", 32LL << 20);
    p_global.mediaDb_timeoutMs = int(settings.limit("mediaDb_timeoutMs", 30000));
    p_global.mediaDb_maxBytes = settings.limit("mediaDb_maxBytes", 1LL << 30);
    p_global.mediaDb_convertFactor = int(settings.limit("mediaDb_convertFactor", 8));
    // By the rule in the header, these defaults give a 2 MiB download the 32 MiB floor, as 8 * 2
    // is only 16; 10 MiB gives 80 MiB; 200 MiB would give 1600 MiB and is held to
    // mediaDb_maxBytes, 1024 MiB.
    p_global.mediaDb_convertMinBytes = settings.limit("mediaDb_convertMinBytes", 32LL << 20);
}

} // namespace

Global::Global()
{
    bugs_apiVersion = "5";
    bugs_clientInfo = {"CLIENT", "LIRK", "1.0.0"};
    lang = "ko";

    // Each path starts with a slash because the joining pattern "%1%2" adds none. These are not in
    // readValues(), so the settings store does not change them.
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

    tube_menuNo = {0, 0};
    windowGeometry = {0, 0, 0, 0};
    flagConnected = false;
    currMainMenuCode = 0;

    SettingsReader defaults(false);
    readValues(*this, defaults);
}

// The reader lives only for this call, so a later change in the store is not seen until the next
// one.
void Global::readSettings()
{
    SettingsReader settings(true);
    readValues(*this, settings);
}
