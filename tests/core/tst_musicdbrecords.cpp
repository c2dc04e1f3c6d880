/*
 * Fills the music database records from JSON objects and reads the values back through their
 * getters. The tests pin down that a value of the wrong JSON type is not converted but gives an
 * empty text or 0, and that a second setData() on the same record changes just the keys it brings.
 * Every test builds its own records, so they share no state and can run in any order.
 */
#include "core/dataalbum.h"
#include "core/dataartist.h"
#include "core/datamusicartist.h"
#include "core/datamusiccomposer.h"
#include "core/datamusicgenre.h"
#include "testregistry.h"

#include <QtTest>

class TestMusicDbRecords : public QObject {
    Q_OBJECT
private slots:
    void albumReadsTypedValues()
    {
        DataAlbum album;
        // The keys "id" and "duration" are text fields in this record but get numbers here, and
        // "composercnt" is a whole number but gets 2.5. All three must come out empty or 0.
        album.setData(QJsonObject{{"album", "Blue"}, {"album_art", "/covers/a.jpg"}, {"album_id", 12},
                                  {"id", 12}, {"duration", 215}, {"track_id", "t-1"}, {"isSelected", true},
                                  {"num_of_song", 9}, {"favorite", 1}, {"composercnt", 2.5}});
        QCOMPARE(album.getAlbum(), QString("Blue"));
        QCOMPARE(album.getAlbum_art(), QString("/covers/a.jpg"));
        QCOMPARE(album.getAlbum_id(), 12);
        QVERIFY(album.getId().isEmpty()); // a number is not the row id text
        QVERIFY(album.getDuration().isEmpty());
        QCOMPARE(album.getTrack_id(), QString("t-1"));
        QVERIFY(album.getIsSelected());
        QCOMPARE(album.getNum_of_song(), 9);
        QCOMPARE(album.getFavorite(), 1);
        // 2.5 is neither cut to 2 nor rounded to 3.
        QCOMPARE(album.getComposercnt(), 0);
    }

    void secondFillKeepsUnion()
    {
        DataAlbum album;
        album.setData(QJsonObject{{"album", "First"}, {"artist", "Someone"}, {"num_of_song", 3}});
        // "artist" is left out on purpose, so its first value must survive, while "num_of_song" is
        // present with a value an int cannot hold.
        album.setData(QJsonObject{{"album", "Second"}, {"album_id", 4}, {"num_of_song", 5000000000.0}});
        QCOMPARE(album.getAlbum(), QString("Second"));
        QCOMPARE(album.getArtist(), QString("Someone"));
        QCOMPARE(album.getAlbum_id(), 4);
        // 5000000000 is above 2147483647. The result is 0, not the earlier 3 and not the wrapped
        // value 705032704.
        QCOMPARE(album.getNum_of_song(), 0); // past 32 bits
    }

    void listRecordsReadTheirKeys()
    {
        DataArtist artist;
        artist.setData(QJsonObject{{"artist", "A"}, {"artist_id", 3}, {"_id", 7}, {"number_of_albums", 2},
                                   {"number_of_tracks", 11}, {"album_art", "/c/1.jpg"}});
        QCOMPARE(artist.get_id(), 7);
        QCOMPARE(artist.getNumber_of_albums(), 2);
        QCOMPARE(artist.getNumber_of_tracks(), 11);
        QCOMPARE(artist.getAlbum_art(), QString("/c/1.jpg"));

        DataMusicArtist musicArtist;
        musicArtist.setData(QJsonObject{{"artist_id", 3}, {"number_of_tracks", "4"}, {"artist", "A"}});
        QCOMPARE(musicArtist.getArtist_id(), 3);
        // The text "4" is not parsed as a number.
        QCOMPARE(musicArtist.getNumber_of_tracks(), 0);
        QCOMPARE(musicArtist.getArtist(), QString("A"));

        DataMusicComposer composer;
        composer.setData(QJsonObject{{"composer", "C"}, {"number_of_tracks", 6}, {"album_art", 5}});
        QCOMPARE(composer.getComposer(), QString("C"));
        QCOMPARE(composer.getNumber_of_tracks(), 6);
        QVERIFY(composer.getAlbum_art().isEmpty());

        DataMusicGenre genre;
        genre.setData(QJsonObject{{"genre_id", 2}, {"name", "Jazz"}, {"number_of_tracks", 8}, {"album_art", "/g.jpg"}});
        QCOMPARE(genre.getGenre_id(), 2);
        QCOMPARE(genre.getName(), QString("Jazz"));
        QCOMPARE(genre.getNumber_of_tracks(), 8);
        QCOMPARE(genre.getAlbum_art(), QString("/g.jpg"));
    }
};

LIRK_TEST(TestMusicDbRecords)
#include "tst_musicdbrecords.moc"
