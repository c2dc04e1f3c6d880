#pragma once
// The one process-wide state: the current device, the member and service
// sessions, the device ports, every outside base address and the service
// client identifiers. Everything is a plain public member; every source file
// reaches the object through the file-level reference `global` below.
#include <QString>

#include "core/datadevice.h"
#include "core/datauser.h"
#include "core/datauser_forbugs.h"
#include "core/datauser_forqobuz.h"
#include "core/datauser_fortidal.h"

class Global {
public:
    // Every member at its default value; the settings store is not read.
    Global();
    Global(const Global &) = delete;
    Global &operator=(const Global &) = delete;

    // Reads the settings store over the defaults: base addresses
    // ("endpoints/<member>"), client identifiers ("credentials/<member>") and
    // request bounds ("limits/<member>"). Called by main once it has named
    // the application, never during static initialisation.
    void readSettings();

    DataDevice device;
    DataUser user;
    DataUser_forTIDAL user_forTidal;
    DataUser_forQOBUZ user_forQobuz;
    DataUser_forBugs user_forBugs;

    QString port;     // device control port
    QString port_img; // device file server port

    QString api_legacyV3_beta;
    QString api_legacyV3;
    QString api_legacyMod_beta;
    QString api_legacyMod;
    QString api_rest;
    QString api_itunesSearch;
    QString api_newpipe;

    QString tidal_api; // read by the TIDAL search only
    QString tidal_token;
    QString tidal_clientId;
    QString tidal_loginUrl;
    QString tidal_authUrl;
    QString tidal_api2; // read by every other TIDAL request
    QString redirectUrl;
    QString tidal_codeValue;
    QString tidal_imageUrl;     // plain-HTTP image server, path "/images/"
    QString tidal_clientSecret; // OAuth client secret; never logged
    QString tidal_codeVerifier; // PKCE verifier of the login in progress

    QString qobuz_api;
    QString qobuz_appId;

    QString bugs_secureUrl;
    QString bugs_redirectUrl;
    QString bugs_api;
    QString bugs_apiVersion;
    QString bugs_clientId;
    QString bugs_clientSecret;
    struct {
        QString kind;
        QString name;
        QString version;
    } bugs_clientInfo;

    QString lang;

    struct {
        int no;
        int id;
    } tube_menuNo;

    struct {
        int width;
        int height;
        int x;
        int y;
    } windowGeometry;

    bool flagConnected;

    // Fixed paths joined to a base with "%1%2"; the two "/music.rate" paths
    // are device endpoints, the others cloud paths.
    struct {
        QString album_isFavorite;
        QString playlist_create;
        QString album_favoriteDelete;
        QString album_favoriteAdd;
        QString track_isFavorite;
        QString track_favoriteDelete;
        QString track_favoriteAdd;
        QString music_rateGet;
        QString music_rateSet;
        QString playlist_favoritesAdd;
        QString playlist_favoritesDelete;
    } cloudPaths;

    // Row index (0 to 8) of the left-menu entry chosen last.
    int currMainMenuCode;

    // Addresses the sections use besides those above, kept here so that
    // every address can be changed at run time.
    QString port_db;        // device media database port
    QString api_suggestion; // search-suggestion service ("%1/complete/search")
    QString youtube_watchUrl; // a LirkTube video's watch page, up to and including "watch?v="
    QString youtube_siteUrl;  // the YouTube web site whose channel pages the crawler reads
    QString youtube_thumbnailUrl; // YouTube's thumbnail host, as "http://<host>"

    // Bounds of every request and download ("limits/<member>"): a transfer
    // that passes its time-out (in ms) or its byte cap is aborted and ends
    // as a failure. Device control answers fast and small; covers and the
    // media database may take longer, and the database is large.
    int http_timeoutMs_device;
    int http_timeoutMs;
    qint64 http_maxReplyBytes;
    int download_timeoutMs; // without any byte arriving
    qint64 download_maxBytes;
    int mediaDb_timeoutMs; // without any byte arriving
    qint64 mediaDb_maxBytes;
    // What converting the media database may write (file and temporary
    // storage alike): this many times the downloaded size, at least
    // mediaDb_convertMinBytes, never more than mediaDb_maxBytes.
    int mediaDb_convertFactor;
    qint64 mediaDb_convertMinBytes;
};

// Built on first use under the thread-safe guard of local statics and
// destroyed at process exit.
inline Global &getGlobal()
{
    static Global instance;
    return instance;
}

[[maybe_unused]] static Global &global = getGlobal();
