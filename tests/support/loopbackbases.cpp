/*
 * Keeps one table pairing a settings name with a pointer to the Global member it stands for, and
 * walks it for two jobs: overwriting those members in this process, or writing the same address
 * under "endpoints/" for another program. Because both jobs walk the same table, an address added
 * there reaches both.
 */
#include "loopbackbases.h"

#include "core/global.h"

#include <QSettings>

namespace LoopbackBases {

QList<QPair<QString, Member>> outsideBases()
{
    return {
        {"api_legacyV3_beta", &Global::api_legacyV3_beta},
        {"api_legacyV3", &Global::api_legacyV3},
        {"api_legacyMod_beta", &Global::api_legacyMod_beta},
        {"api_legacyMod", &Global::api_legacyMod},
        {"api_rest", &Global::api_rest},
        {"api_itunesSearch", &Global::api_itunesSearch},
        {"api_newpipe", &Global::api_newpipe},
        {"tidal_api", &Global::tidal_api},
        {"tidal_loginUrl", &Global::tidal_loginUrl},
        {"tidal_authUrl", &Global::tidal_authUrl},
        {"tidal_api2", &Global::tidal_api2},
        {"redirectUrl", &Global::redirectUrl},
        {"qobuz_api", &Global::qobuz_api},
        {"bugs_secureUrl", &Global::bugs_secureUrl},
        {"bugs_redirectUrl", &Global::bugs_redirectUrl},
        {"bugs_api", &Global::bugs_api},
        {"api_suggestion", &Global::api_suggestion},
        {"tidal_imageUrl", &Global::tidal_imageUrl},
        {"youtube_siteUrl", &Global::youtube_siteUrl},
        {"youtube_thumbnailUrl", &Global::youtube_thumbnailUrl},
    };
}

void pointGlobalAt(const QString &p_base)
{
    // The member pointer is applied to the one `global` object, so the strings change in place; a
    // copy taken earlier keeps the old address.
    for (const auto &base : outsideBases())
        global.*base.second = p_base;
}

void writeSettings(QSettings &p_settings, const QString &p_base)
{
    for (const auto &base : outsideBases())
        p_settings.setValue("endpoints/" + base.first, p_base);
}

} // namespace LoopbackBases
