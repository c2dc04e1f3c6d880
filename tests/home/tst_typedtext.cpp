// Typed and stored text reaches the servers byte for byte: "+", "&", "=",
// "%41" and non-ASCII text are neither read as encodings nor as separators.
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakehttpserver.h"
#include "testregistry.h"

#include "core/global.h"
#include "core/linker.h"
#include "core/urlutil.h"
#include "home/searchremotebar.h"
#include "lirktube/proc_addlirktubeinplaylist.h"

#include <QtTest>

namespace {

// Sends text full of URL special characters through the query helper, the new playlist request and
// the search suggestion request, then reads the raw bytes that came out or reached a local server.
// Each value is decoded once and compared with what went in, so a value cut at a separator or
// escaped twice shows as a difference. The requests find the local servers through global state,
// which is set before the request is made.
const QString TYPED = QStringLiteral("100%41 + & = é");

// The raw value of p_key in an encoded form or query.
QByteArray rawValue(const QByteArray &p_encoded, const QByteArray &p_key)
{
    // Splitting comes before decoding, so title=a%26b gives a&b, while a bare & in the value would
    // leave only a. A "+" stays a "+", as percent decoding does not turn it into a space.
    for (const QByteArray &pair : p_encoded.split('&')) {
        if (pair.startsWith(p_key + '='))
            return QByteArray::fromPercentEncoding(pair.mid(p_key.size() + 1));
    }
    // Kept apart from an empty value, which the row with empty text expects to find under its key.
    return QByteArray("<missing>");
}

} // namespace

class TestTypedText : public QObject {
    Q_OBJECT
private slots:
    void formValuesKeepTheirText_data()
    {
        QTest::addColumn<QString>("text");
        for (const char *text : {"100%41", "a+b", "a&b=c", "%", "%2B", "#?/", "é 한글", ""})
            QTest::newRow(text) << QString::fromUtf8(text);
    }
    void formValuesKeepTheirText()
    {
        QFETCH(QString, text);
        QUrlQuery query;
        UrlUtil::addValue(query, "title", text);
        UrlUtil::addValue(query, "a&b", "1");
        const QByteArray encoded = UrlUtil::encodeQuery(query);
        QCOMPARE(QString::fromUtf8(rawValue(encoded, "title")), text);
        // One & for two pairs: the one inside the key a&b must be escaped.
        QCOMPARE(encoded.count('&'), 1);
        QCOMPARE(UrlUtil::withQuery(QUrl("http://127.0.0.1/x"), query).query(QUrl::FullyEncoded).toLatin1(), encoded);
    }

    void playlistTitleReachesTheCloudAsTyped()
    {
        FakeCloud cloud;
        QVERIFY(cloud.start());
        cloud.route(FakeCloud::LegacyModBeta, "/playlist/new",
                    FakeHttpServer::Reply::json(QJsonObject{{"result", "success"}}));
        // The login name is sent as a form value too, so it carries the same characters.
        FakeCloudMember::logIn("m+e&=%41", "member-token");
        Proc_AddLirktubeInPlayList adder;
        adder.requestNewPlaylist(TYPED, "https://tube.invalid/watch?v=a+b&t=%41");
        QVERIFY(cloud.waitFor(FakeCloud::LegacyModBeta, "/playlist/new"));
        const QByteArray body = cloud.last(FakeCloud::LegacyModBeta, "/playlist/new").body;
        QCOMPARE(QString::fromUtf8(rawValue(body, "title")), TYPED);
        QCOMPARE(QString::fromUtf8(rawValue(body, "playurl")), QString("https://tube.invalid/watch?v=a+b&t=%41"));
        QCOMPARE(QString::fromUtf8(rawValue(body, "username")), QString("m+e&=%41"));
        // The login sits in global, which outlives this test.
        global.user.setData(QJsonObject());
    }

    void searchTextReachesTheSuggestionServiceAsTyped()
    {
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/complete/search", FakeHttpServer::Reply::json(QJsonArray{TYPED, QJsonArray{"x"}}));
        global.api_suggestion = server.baseUrl();
        SearchRemoteBar bar;
        bar.slot_textChanged(TYPED);
        QVERIFY(server.waitFor("/complete/search"));
        const FakeHttpServer::Request request = server.last("/complete/search");
        QCOMPARE(QString::fromUtf8(rawValue(request.rawQuery.toLatin1(), "q")), TYPED);
        QCOMPARE(QString::fromUtf8(rawValue(request.rawQuery.toLatin1(), "client")), QString("firefox"));
    }
};

LIRK_TEST(TestTypedText)

#include "tst_typedtext.moc"
