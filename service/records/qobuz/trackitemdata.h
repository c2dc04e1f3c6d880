#pragma once
// One Qobuz track as the pages, rows and the device queue handle it.
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace qobuz {

struct TrackItemData
{
    // Written by the "appears on" list reply, not read from the track object.
    int appearson_total = 0;
    int album_duration = 0;
    bool album_hires = false;
    bool album_hires_streamable = false;
    QString album_id;   // Qobuz album ids are strings
    QString album_image_large;
    QString album_image_small;
    QString album_image_thumbnail;
    bool album_streamable = false;
    QString album_title;
    int album_tracks_count = 0;
    int composer_id = 0;
    QString composer_name;
    QString copyright;
    int duration = 0;   // seconds
    bool hires = false;
    bool hires_streamable = false;
    int id = 0;
    int maximum_bit_depth = 0;
    double maximum_sampling_rate = 0; // kHz; 44.1 stays 44.1
    int media_number = 0;
    int performer_id = 0;
    QString performer_name;
    QString performers;
    bool previewable = false;
    bool purchasable = false;
    int qobuz_id = 0;
    bool sampleable = false;
    bool streamable = false;
    QString title;
    int track_number = 0;
    // Parallel lists, one entry per artist.
    QList<int> list_artist_albums_count;
    QList<int> list_artist_id;
    QStringList list_artist_name;
};

} // namespace qobuz

Q_DECLARE_METATYPE(qobuz::TrackItemData)
