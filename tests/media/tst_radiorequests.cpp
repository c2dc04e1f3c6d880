// The radio request catalogue: how replies are judged and read, the bodies
// sent, the favourite marks and the hover data of each page.
#include "testregistry.h"

#include "core/dataradio.h"
#include "core/global.h"
#include "radio/radiorequests.h"

#include <QtTest>

namespace {

// Puts one key into the status object, with flagOk beside the status and not inside it: "outs" and
// "ok" give a flagOk of true and a status of {"outs": "ok"}.
QJsonObject radioRequestsReply(const QString &p_key, const QJsonValue &p_value, bool p_flagOk = true)
{
    return QJsonObject{{"flagOk", p_flagOk}, {"status", QJsonObject{{p_key, p_value}}}};
}

QJsonObject radioRequestsCatalogueChannel(const QString &p_name)
{
    return QJsonObject{{"radio_key", "k-" + p_name}, {"radio_nm", p_name}, {"radio_url", "http://r.example/" + p_name},
                       {"radio_thumbnail_url", ""}, {"radio_cate", "music"}, {"radio_type", "1"}, {"country", "KR"}};
}

} // namespace

// Calls the RadioRequests functions directly and sends nothing: replies are written as JSON, and
// requests are compared by address and body. There is no init here, so a test that depends on
// global values sets them itself, and they stay set for the tests after it.
class TestRadioRequests : public QObject
{
    Q_OBJECT

private slots:
    // Judges every reply in three ways. A channel list needs flagOk and an outs of "ok", a
    // catalogue needs flagOk and a resultCd of "success", both in upper or lower case. A change
    // needs only flagOk and a status, whatever the status says.
    void acceptance_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("list");
        QTest::addColumn<bool>("catalogue");
        QTest::addColumn<bool>("change");
        QTest::newRow("outs ok") << radioRequestsReply("outs", "ok") << true << false << true;
        QTest::newRow("outs OK") << radioRequestsReply("outs", "OK") << true << false << true;
        QTest::newRow("outs Ok") << radioRequestsReply("outs", "Ok") << true << false << true;
        // The same reply is refused as a list and accepted as a change, because a change does not
        // look at outs.
        QTest::newRow("outs fail") << radioRequestsReply("outs", "FAIL") << false << false << true;
        // Without flagOk even a good outs counts for nothing.
        QTest::newRow("outs not ok, flag off") << radioRequestsReply("outs", "OK", false) << false << false << false;
        QTest::newRow("resultCd success") << radioRequestsReply("resultCd", "success") << false << true << true;
        QTest::newRow("resultCd SUCCESS") << radioRequestsReply("resultCd", "SUCCESS") << false << true << true;
        QTest::newRow("resultCd fail") << radioRequestsReply("resultCd", "E1001") << false << false << true;
        // A status that is plain text has no outs or resultCd to read, but it is present, and that
        // is enough for a change.
        QTest::newRow("status text") << QJsonObject{{"flagOk", true}, {"status", "ok"}} << false << false << true;
        QTest::newRow("no status") << QJsonObject{{"flagOk", true}, {"arr", QJsonArray()}} << false << false << false;
        QTest::newRow("failed") << QJsonObject{{"flagOk", false}} << false << false << false;
    }
    void acceptance()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(bool, list);
        QFETCH(bool, catalogue);
        QFETCH(bool, change);
        QCOMPARE(RadioRequests::isChannelListAccepted(reply), list);
        QCOMPARE(RadioRequests::isCatalogueAccepted(reply), catalogue);
        QCOMPARE(RadioRequests::isChangeAccepted(reply), change);
        // No row carries a message, so none may pass for a name already in use.
        QVERIFY(!RadioRequests::isDuplicateName(reply));
    }

    void duplicateNameIsTheDevicesExactText()
    {
        QJsonObject reply = radioRequestsReply("message", "이미 사용 중인 채널 이름입니다.");
        QVERIFY(RadioRequests::isDuplicateName(reply));
        // Only the final full stop is missing, and the text no longer matches: it is compared as a
        // whole, not searched for.
        reply = radioRequestsReply("message", "이미 사용 중인 채널 이름입니다");
        QVERIFY(!RadioRequests::isDuplicateName(reply));
        // The exact text does not count either when flagOk is false.
        reply = radioRequestsReply("message", "이미 사용 중인 채널 이름입니다.", false);
        QVERIFY(!RadioRequests::isDuplicateName(reply));
    }

    void countryChannelsComeInReplyOrder()
    {
        QJsonArray sets;
        // Two sets of three channels. They have to come out as one flat list, set after set, with
        // the order inside each set kept.
        for (const QString &prefix : {QString("a"), QString("b")}) {
            QJsonArray channels;
            for (int i = 1; i <= 3; ++i)
                channels.append(radioRequestsCatalogueChannel(prefix + QString::number(i)));
            sets.append(QJsonObject{{"ch_info", channels}});
        }
        const QJsonObject reply{{"flagOk", true},
                                {"status", QJsonObject{{"resultCd", "Success"}}},
                                {"data", QJsonObject{{"country_ch_set", sets}}}};
        QVERIFY(RadioRequests::isCatalogueAccepted(reply));
        const QJsonArray channels = RadioRequests::countryChannelsOf(reply);
        QStringList names;
        for (const QJsonValue &value : channels) {
            // A new record for each channel, so that no value of the one before can remain in it.
            // Reading the names through the record also checks that it understands catalogue
            // channels.
            DataRadio record;
            record.setData_forREST(value.toObject());
            names << record.getRadio_nm();
        }
        QCOMPARE(names, (QStringList{"a1", "a2", "a3", "b1", "b2", "b3"}));
    }

    void countriesWithoutKeys()
    {
        // The second entry lacks its id and the third its name.
        const QJsonObject reply{{"flagOk", true},
                                {"status", QJsonObject{{"resultCd", "success"}}},
                                {"data", QJsonArray{QJsonObject{{"countryID", 2}, {"countryName", "KOREA"}},
                                                    QJsonObject{{"countryName", "JAPAN"}},
                                                    QJsonObject{{"countryID", 9}}}}};
        const QList<RadioRequests::Country> countries = RadioRequests::countriesOf(reply);
        // Incomplete entries are kept, so the positions still match those of the reply.
        QCOMPARE(countries.size(), 3);
        QCOMPARE(countries.at(0).id, 2);
        // A missing id is read as 0.
        QCOMPARE(countries.at(1).id, 0);
        QCOMPARE(countries.at(1).name, QString("JAPAN"));
        // A null QString equals an empty one, so either would pass here.
        QCOMPARE(countries.at(2).name, QString());
    }

    void bodiesAndAddresses()
    {
        // The requests take the device address, port, token and catalogue address from global, so
        // these have to be set before the first request is built.
        global.device.setData(QJsonObject{{"deviceIP", "127.0.0.1"}, {"deviceLirkToken", "tok-1"}});
        global.port = "9283";
        global.api_rest = "http://127.0.0.1:9/rest";

        RadioRequests::Request request = RadioRequests::countryChannels(7);
        QCOMPARE(request.url.toString(), QString("http://127.0.0.1:9/rest/IF_LIRKRADIO_001"));
        // A single id still goes out as an array: 7 becomes [7], and it stays a number.
        QCOMPARE(request.body, (QJsonObject{{"lirkToken", "tok-1"}, {"countryID", QJsonArray{7}}}));
        QVERIFY(request.body.value("countryID").toArray().at(0).isDouble());

        request = RadioRequests::countryList();
        QCOMPARE(request.url.path(), QString("/rest/IF_LIRKRADIO_002"));
        QCOMPARE(request.body, (QJsonObject{{"lirkToken", "tok-1"}}));

        // The search text is sent with its blanks, and this body has no token, unlike the two
        // catalogue requests before it.
        request = RadioRequests::searchChannels(" jazz ");
        QCOMPARE(request.url.path(), QString("/rest/IF_LIRKRADIO_003"));
        QCOMPARE(request.body, (QJsonObject{{"searchText", " jazz "}}));

        request = RadioRequests::userChannels("fav");
        // Requests for the user's channels go to the device itself, so the address is made of
        // deviceIP and port and not of api_rest.
        QCOMPARE(request.url.toString(), QString("http://127.0.0.1:9283/get.radio.user.channels.item"));
        QCOMPARE(request.body, (QJsonObject{{"filter", "fav"}}));

        // Both values are trimmed when the request is built, so callers may pass them as typed.
        request = RadioRequests::addChannel("  Jazz ", " http://r.example/j ");
        QCOMPARE(request.url.path(), QString("/set.radio.channel.item.add"));
        QCOMPARE(request.body, (QJsonObject{{"channelAddNm", "Jazz"}, {"channelAddUrl", "http://r.example/j"}}));

        DataRadio record;
        // The record is given neither favorite nor isSelect. The body still has to contain them,
        // as 0 and false, and an id that is text stays text.
        record.setData(QJsonObject{{"_id", "a7"}, {"radio_nm", "Owl"}, {"radio_url", "http://r.example/o"}});
        request = RadioRequests::deleteChannels(QJsonArray{record.getJsonData()});
        QCOMPARE(request.url.path(), QString("/set.radio.channel.item.delete"));
        const QJsonArray sent = request.body.value("arr").toArray();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).toObject().value("_id"), QJsonValue("a7"));
        QCOMPARE(sent.at(0).toObject().value("favorite"), QJsonValue(0));
        QCOMPARE(sent.at(0).toObject().value("isSelect"), QJsonValue(false));
    }

    void favoriteByUrlPrefix_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QStringList>("favorites");
        QTest::addColumn<bool>("favorite");
        // One favourite has a query and one has none, so the rows can put the query on either side
        // of the comparison.
        const QStringList favorites{"http://r.example/live?sid=1", "http://r.example/jazz"};
        QTest::newRow("favourite with a query") << "http://r.example/live" << favorites << true;
        QTest::newRow("channel with a query") << "http://r.example/jazz?x=2" << favorites << true;
        // The channel's URL ends early, yet it matches because the favourite ".../jazz" begins
        // with ".../ja".
        QTest::newRow("proper prefix") << "http://r.example/ja" << favorites << true;
        QTest::newRow("case matters") << "http://R.example/jazz" << favorites << false;
        QTest::newRow("other") << "http://r.example/rock" << favorites << false;
        // An empty text is the beginning of any text, so an empty URL matches as soon as there is
        // one favourite. With no favourites, as in the next row, there is nothing to match.
        QTest::newRow("empty url, favourites") << "" << favorites << true;
        QTest::newRow("empty url, none") << "" << QStringList{} << false;
    }
    void favoriteByUrlPrefix()
    {
        QFETCH(QString, url);
        QFETCH(QStringList, favorites);
        QFETCH(bool, favorite);
        QCOMPARE(RadioRequests::isFavoriteUrl(url, favorites), favorite);
    }

    // Four keys are common to all rows. In these rows data_fav comes with the heart, op_cntStar
    // with the favourites page and mainMenuCode with the search page. The page travels as an int
    // and is turned back into the enum in the test.
    void hoverDataOfEachPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("favorite");
        QTest::addColumn<QStringList>("keys");
        const QStringList common{"flagFavorChannel", "op_albumImg", "op_data", "op_type"};
        QTest::newRow("favourites, heart") << int(RadioRequests::HoverPage::Favorites) << "fav" << 1
                                           << (common + QStringList{"data_fav", "op_cntStar"});
        QTest::newRow("favourites, play") << int(RadioRequests::HoverPage::Favorites) << "play" << 1
                                          << (common + QStringList{"op_cntStar"});
        QTest::newRow("country, heart") << int(RadioRequests::HoverPage::Country) << "fav" << 0
                                        << (common + QStringList{"data_fav"});
        QTest::newRow("user, play") << int(RadioRequests::HoverPage::User) << "play" << 0 << common;
        QTest::newRow("search, heart") << int(RadioRequests::HoverPage::Search) << "fav" << 1
                                       << (common + QStringList{"data_fav", "mainMenuCode"});
    }
    void hoverDataOfEachPage()
    {
        QFETCH(int, page);
        QFETCH(QString, code);
        QFETCH(int, favorite);
        QFETCH(QStringList, keys);
        DataRadio record;
        record.setData(QJsonObject{{"_id", 4}, {"radio_nm", "Owl"}, {"radio_url", "http://r.example/o"},
                                   {"favorite", favorite}});
        const auto kind = RadioRequests::HoverPage(page);
        const QJsonObject data = RadioRequests::hoverData(record, code, kind);
        // The object returns its keys sorted, while the rows append theirs after the common ones,
        // so the expected list has to be sorted first.
        keys.sort();
        QCOMPARE(data.keys(), keys);
        QCOMPARE(data.value("op_type").toInt(), 21);
        QCOMPARE(data.value("op_data").toArray(), QJsonArray{record.getJsonData()});
        QCOMPARE(data.value("op_albumImg").toString(), QString());
        // The key is there on each page, but it is true only for the favourites.
        QCOMPARE(data.value("flagFavorChannel").toBool(), kind == RadioRequests::HoverPage::Favorites);
        if (data.contains("data_fav"))
            QCOMPARE(data.value("data_fav").toObject(),
                     (QJsonObject{{"favorite", favorite > 0 ? 0 : 1}, {"radio_nm", "Owl"},
                                  {"radio_url", "http://r.example/o"}}));
        if (data.contains("mainMenuCode"))
            QCOMPARE(data.value("mainMenuCode").toInt(), 5);
        if (data.contains("op_cntStar"))
            QCOMPARE(data.value("op_cntStar").toInt(), 0);
    }

    void countryChoiceIsStored()
    {
        // The defaults, 2 and KOREA, are what is read as long as no country has been stored, so
        // these checks have to come before storeCountry.
        QCOMPARE(RadioRequests::storedCountryId(), 2);
        QCOMPARE(RadioRequests::storedCountryName(), QString("KOREA"));
        RadioRequests::storeCountry(5, "JAPAN");
        QCOMPARE(RadioRequests::storedCountryId(), 5);
        QCOMPARE(RadioRequests::storedCountryName(), QString("JAPAN"));
    }
};

LIRK_TEST(TestRadioRequests)
#include "tst_radiorequests.moc"
