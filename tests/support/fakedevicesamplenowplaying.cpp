#include "fakedevicesamplenowplaying.h"

#include "fakedeviceplaystate.h"
#include "fakedevicequeue.h"
#include "fakedevicevideooutput.h"
#include "mediadbgenerator.h"

#include <QJsonArray>

QStringList samplePlayTypes()
{
    return {QStringLiteral("MUSIC"), QStringLiteral("VIDEO"), QStringLiteral("YOUTUBE"), QStringLiteral("RADIO")};
}

bool setSampleNowPlaying(FakeDevice &p_device, const QString &p_playType)
{
    if (!samplePlayTypes().contains(p_playType))
        return false;
    setNowPlayingValue(p_device, "playType", p_playType);
    setNowPlayingValue(p_device, "duration", "215000");
    setNowPlayingValue(p_device, "isPlaying", true);
    if (p_playType == QLatin1String("MUSIC")) {
        setNowPlayingValue(p_device, "artistName", MediaDbGenerator::artistName(1));
        setNowPlayingValue(p_device, "albumName", MediaDbGenerator::albumName(1));
        // Cover path, -, shared-file marker, -, library id: as the device sends it.
        setNowPlayingValue(p_device, "thumbnail",
                           QJsonArray{"/covers/album_1.jpg", QString(), "isShareFile:false", QString(), "audioId:1"});
    } else if (p_playType == QLatin1String("VIDEO")) {
        // A video file played by the device's own player, whose display size can be set.
        setVideoIsVLC(p_device, true);
        setNowPlayingValue(p_device, "titleName", QStringLiteral("Holiday film"));
        setNowPlayingValue(p_device, "path", QStringLiteral("/storage/video/holiday.mp4"));
        setNowPlayingValue(p_device, "artistName", QString());
        setNowPlayingValue(p_device, "thumbnail", QJsonArray());
    } else if (p_playType == QLatin1String("YOUTUBE")) {
        // A LirkTube video: its id and channel as the device sends them; its
        // related videos are the program's samples.
        setNowPlayingValue(p_device, "titleName", QStringLiteral("Sample clip"));
        setNowPlayingValue(p_device, "albumName", QStringLiteral("sample0"));
        setNowPlayingValue(p_device, "artistName", QStringLiteral("Sample channel"));
        setNowPlayingValue(p_device, "path", QString());
        setNowPlayingValue(p_device, "thumbnail", QJsonArray());
    } else {
        // A channel without a picture: the page shows its name over the radio picture.
        setNowPlayingValue(p_device, "titleName", QStringLiteral("My_Radio"));
        setNowPlayingValue(p_device, "path", QString());
        setNowPlayingValue(p_device, "artistName", QString());
        setNowPlayingValue(p_device, "thumbnail", QJsonArray());
    }
    return true;
}

void setSampleQueue(FakeDevice &p_device, const MediaDbSpec &p_spec, int p_count)
{
    const QJsonArray entries = libraryQueue(p_spec, p_count);
    QStringList titles;
    for (const QJsonValue &entry : entries)
        titles << entry.toObject().value("mMusicSongInfo").toObject().value("title").toString();
    setQueueTitles(p_device, titles);
    setQueue(p_device, "music", entries, 0);
    setNowPlayingValue(p_device, "path", MediaDbGenerator::trackPath(p_spec, 1));
}
