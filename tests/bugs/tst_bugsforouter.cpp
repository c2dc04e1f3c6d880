// What the now-playing views read of the Bugs object the device reports.
#include "testregistry.h"

#include "bugs/procbugs_forouter.h"

#include <QJsonArray>
#include <QtTest>

using bugs::ProcBugs_forOuter;

namespace {

// Ids count up from 40 in the order of the names: {"A", "B"} gives A the id 40 and B 41. A test
// can thus tell from the id which artist was picked.
QJsonArray artistsNamed(const QStringList &p_names)
{
    QJsonArray artists;
    for (int i = 0; i < p_names.size(); ++i)
        artists.append(QJsonObject{{"artist_id", 40 + i}, {"artist_nm", p_names.at(i)}});
    return artists;
}

} // namespace

class TestBugsForOuter : public QObject {
    Q_OBJECT
private slots:
    // The first row gives the album id as the text "77" and expects the number 77, and of two
    // artists it expects the first, 40. The second row has neither; value() on the missing keys
    // then reads as "" and 0, so the same comparisons serve both.
    void pages_data()
    {
        QTest::addColumn<QJsonObject>("track");
        QTest::addColumn<QString>("albumPage");
        QTest::addColumn<int>("albumId");
        QTest::addColumn<int>("artistId");
        QTest::newRow("album id as text") << QJsonObject{{"album", QJsonObject{{"album_id", "77"}}},
                                                         {"artists", artistsNamed({"A", "B"})}}
                                          << "BUGS___ALBUM_DETAIL" << 77 << 40;
        QTest::newRow("no album, no artists") << QJsonObject{{"track_id", 3}} << "" << 0 << 0;
    }
    void pages()
    {
        QFETCH(QJsonObject, track);
        QFETCH(QString, albumPage);
        QFETCH(int, albumId);
        QFETCH(int, artistId);
        const QJsonObject album = ProcBugs_forOuter::get_pageJson_albumDetail_ofTrack(track);
        QCOMPARE(album.value("pageCode").toString(), albumPage);
        QCOMPARE(album.value("data").toObject().value("album_id").toInt(), albumId);
        if (albumId) {
            const QJsonObject data = album.value("data").toObject();
            // Compared as QJsonValue on purpose: a missing key is undefined and not equal to "",
            // false or an empty array. The record must therefore carry these fields, even though
            // the track gave no value for them.
            QCOMPARE(data.value("title"), QJsonValue(""));
            QCOMPARE(data.value("valid_yn"), QJsonValue(false));
            QCOMPARE(data.value("list_artist_id"), QJsonValue(QJsonArray()));
        }
        const QJsonObject artist = ProcBugs_forOuter::get_pageJson_artistDetail_ofTrack(track);
        QCOMPARE(artist.isEmpty(), artistId == 0);
        QCOMPARE(artist.value("data").toObject().value("artist_id").toInt(), artistId);
    }

    void idsVideosAndHeaders()
    {
        // An mvs array that is present but empty counts as no video.
        QVERIFY(!ProcBugs_forOuter::check_hasMV_ofTrack({{"mvs", QJsonArray()}}));
        QVERIFY(ProcBugs_forOuter::check_hasMV_ofTrack({{"mvs", QJsonArray{QJsonObject{{"mv_id", 9}}}}}));
        QCOMPARE(ProcBugs_forOuter::get_videoId({{"mv_id", "5"}}), 5);
        QCOMPARE(ProcBugs_forOuter::get_trackId({{"track_id", 12}}), 12);
        const QJsonObject track{{"track_id", 12}, {"track_title", "T"}, {"artists", artistsNamed({"A", "B"})}};
        // The names of all artists are joined with a bare comma and no space, and the id becomes
        // text for data_pk.
        QCOMPARE(ProcBugs_forOuter::get_optHeaderData_ofTrack(track).sub_title, QString("A,B"));
        QCOMPARE(ProcBugs_forOuter::get_optHeaderData_ofTrack(track).data_pk, QString("12"));
        const QJsonObject video{{"mv_id", 5}, {"mv_title", "V"}, {"artists", artistsNamed({"C"})}};
        QCOMPARE(ProcBugs_forOuter::get_optHeaderData_ofVideo(video).main_title, QString("V"));
        QCOMPARE(ProcBugs_forOuter::get_pageJson_artistDetail_ofVideo(video).value("pageCode").toString(),
                 QString("BUGS___ARTIST_DETAIL"));
    }
};

LIRK_TEST(TestBugsForOuter)
#include "tst_bugsforouter.moc"
