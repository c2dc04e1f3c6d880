// Times the Album page of the music section on a generated, converted
// library: from opening the page (restart of the grid) to its first screen
// of tiles painted, and the memory the process holds after the first screen
// and after reopening it, which must not grow with the albums never shown.
//
//   bench_albumgrid [tracks] [albums] [runs]     (default 100000 10000 7)
#include "benchlibrary.h"
#include "librarydbfixture.h"
#include "music/musicalbum.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Resident memory of this process in kB (Linux).
long residentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    BenchLibrary::useHome(home);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchLibrary::nameApplication();

    const MediaDbSpec spec = BenchLibrary::specFromArgs(argc, argv);
    const int runs = qMax(1, argc > 3 ? atoi(argv[3]) : 7);
    QString error;
    if (!LibraryDbFixture::install(spec, {}, &error)) {
        fprintf(stderr, "library not ready: %s\n", qPrintable(error));
        return 1;
    }
    printf("library: %d tracks, %d albums\n", spec.tracks, spec.albums);

    MusicAlbum page;
    page.resize(1280, 800);
    page.show();
    QVector<double> times;
    long firstKb = 0;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        page.setInitData();
        page.repaint();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        times << timer.nsecsElapsed() / 1e6;
        if (r == 0)
            firstKb = residentKb();
    }
    const long lastKb = residentKb();
    std::sort(times.begin(), times.end());
    const double median = times.at(times.size() / 2);
    printf("tiles: %d, first screen: median %.1f ms, worst %.1f ms (target < 200)\n", page.tileCount(), median,
           times.last());
    printf("resident memory: %ld kB after the first screen, %ld kB after %d reopenings\n", firstKb, lastKb, runs);
    return median < 200 ? 0 : 1;
}
