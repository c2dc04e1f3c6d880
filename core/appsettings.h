#pragma once
// The application's identity and the names of its QSettings keys. Every
// QSettings object is made as QSettings(organizationName, applicationName).
#include <QString>

struct AppSettings {
    static inline const QString organizationName = QStringLiteral("PELNOR");
    // Not used for any request.
    static inline const QString organizationDomain = QStringLiteral("pelnor.invalid");
    static inline const QString applicationName = QStringLiteral("LIRK ZERERIZ");
    static inline const QString applicationVersion = QStringLiteral("3.7.10");
    // The organisation named once the settings are read: the web engine's
    // storage and the standard paths (the cache among them) follow it.
    static inline const QString storageOrganizationName = QStringLiteral("ZizuderOroVara");

    // bool, default true: the first-run pages are still to be shown.
    static inline const QString key_tutorial = QStringLiteral("settings/tutorial");
    // int, default 0 / 800: window size at the last close.
    static inline const QString key_width = QStringLiteral("settings/width");
    static inline const QString key_height = QStringLiteral("settings/height");
    // bool, default false: log the member in again at each connection.
    static inline const QString key_autoLogin = QStringLiteral("settings/autoLogin");
    static inline const QString key_lang = QStringLiteral("settings/lang");
    static inline const QString key_radioCountryId = QStringLiteral("settings/radio_countryID");
    static inline const QString key_podCountryId = QStringLiteral("settings/pod_countryID");
    static inline const QString key_countryName = QStringLiteral("settings/countryNAME");
    static inline const QString key_filterFileType = QStringLiteral("filter/fileType");
    static inline const QString key_filterBitDepth = QStringLiteral("filter/bitDepth");
    static inline const QString key_filterSampling = QStringLiteral("filter/sampling");
    static inline const QString key_filterOrder = QStringLiteral("filter/order");
    static inline const QString key_filterStar = QStringLiteral("filter/star");

    AppSettings() = delete;
};
