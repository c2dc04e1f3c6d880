#pragma once
// What the library benchmarks share: a throwaway home for their settings and
// files, and the size of the generated library read from the command line.
#include "core/appsettings.h"
#include "mediadbgenerator.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace BenchLibrary {

// Call before the application object is made, so nothing touches the
// user's own configuration.
inline void useHome(const QTemporaryDir &p_home)
{
    qputenv("HOME", QFile::encodeName(p_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(p_home.path() + "/config"));
}

inline void nameApplication()
{
    QCoreApplication::setOrganizationName(AppSettings::organizationName);
    QCoreApplication::setApplicationName(AppSettings::applicationName);
}

// [tracks] [albums] as the first two arguments (default 100000 10000).
inline MediaDbSpec specFromArgs(int argc, char **argv)
{
    MediaDbSpec spec;
    spec.tracks = argc > 1 ? atoi(argv[1]) : 100000;
    spec.albums = argc > 2 ? atoi(argv[2]) : 10000;
    spec.artists = qMax(1, spec.albums / 4);
    spec.composers = qMax(1, spec.albums / 10);
    spec.genres = 40;
    spec.videos = 200;
    return spec;
}

} // namespace BenchLibrary
