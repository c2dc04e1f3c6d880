// The reply reader reports its own end only after the last piece of the
// body went to its sink, whoever listened to the reply's finished() first,
// and ends with the failure the bounds gave.
#include "fakehttpserver.h"
#include "hostileserver.h"
#include "testregistry.h"

#include "core/networkaccess.h"
#include "core/networkreplyreader.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The cap in bytes, 65536, for the rows served by the hostile server. The whole-body row sets
// maxBytes to 0 instead, and its 614400 bytes must all arrive, so 0 has to mean no limit.
const qint64 READER_CAP = 64 * 1024;

enum class ReaderEnd { Whole, PastTheCap, TimedOut };

} // namespace

// QTest::addColumn and QFETCH carry the row's kind through Qt's meta-type system. The macro must
// stand at global scope, hence outside the anonymous namespace, and before the first use of the
// type as a column.
Q_DECLARE_METATYPE(ReaderEnd)

class TestNetworkReplyReader : public QObject {
    Q_OBJECT
private slots:
    void endComesAfterTheBodyWhoeverListensFirst_data()
    {
        QTest::addColumn<ReaderEnd>("kind");
        QTest::newRow("whole body in many pieces") << ReaderEnd::Whole;
        QTest::newRow("past the cap, never announced") << ReaderEnd::PastTheCap;
        QTest::newRow("time-out") << ReaderEnd::TimedOut;
    }
    void endComesAfterTheBodyWhoeverListensFirst()
    {
        QFETCH(ReaderEnd, kind);
        // Larger than the read buffer, in two halves apart.
        const QByteArray body(600 * 1024, 'x');
        FakeHttpServer server;
        QVERIFY(server.listen());
        FakeHttpServer::Reply reply = FakeHttpServer::Reply::bytes(body);
        reply.halfGapMs = 100;
        server.route("/body", reply);
        // Both servers run in each row, but only one gets the request: the whole-body row never
        // contacts this one.
        HostileServer hostile(kind == ReaderEnd::TimedOut ? HostileServer::Mode::Stall : HostileServer::Mode::Endless);
        QVERIFY(hostile.listen());
        const QUrl url(kind == ReaderEnd::Whole ? server.baseUrl() + "/body" : hostile.baseUrl() + "/body");

        // The reply makes progress only once the event loop runs, first in ended.wait() below, so
        // everything connected until then misses nothing.
        QNetworkReply *networkReply = NetworkAccess::manager()->get(QNetworkRequest(url));
        // Another listener, connected before the reader is made.
        QObject owner;
        bool flagFinishedSeen = false;
        // Qt calls the slots of a signal in the order they were connected, so this one runs ahead
        // of any the reader connects to finished().
        connect(networkReply, &QNetworkReply::finished, &owner, [&] { flagFinishedSeen = true; });
        QByteArray taken;
        NetworkReplyReader::Bounds bounds;
        // 300 ms is far below the 20 s wait further down, so the stalled row ends by its own bound
        // and not by the spy giving up.
        bounds.timeoutMs = kind == ReaderEnd::TimedOut ? 300 : 20000;
        bounds.maxBytes = kind == ReaderEnd::Whole ? 0 : READER_CAP;
        auto *reader = new NetworkReplyReader(
            networkReply, bounds,
            [&](const QByteArray &p_piece) {
                taken += p_piece;
                return true;
            },
            &owner);
        // No size is ever -1, so the comparison below fails if the end was never reported, and
        // also if a piece reached the sink after it.
        qint64 takenAtEnd = -1;
        connect(reader, &NetworkReplyReader::signal_finished, &owner, [&] { takenAtEnd = taken.size(); });
        QSignalSpy ended(reader, &NetworkReplyReader::signal_finished);

        QVERIFY(ended.wait(20000));
        QVERIFY(flagFinishedSeen);
        QCOMPARE(takenAtEnd, qint64(taken.size()));
        // Not an equality: bytes may be read from the reply without being handed to the sink.
        QCOMPARE(reader->bytesRead() >= taken.size(), true);
        switch (kind) {
        case ReaderEnd::Whole:
            QCOMPARE(taken, body);
            QCOMPARE(networkReply->error(), QNetworkReply::NoError);
            QVERIFY(!NetworkAccess::exceededBounds(networkReply));
            break;
        case ReaderEnd::PastTheCap:
            QVERIFY(taken.size() <= READER_CAP);
            QVERIFY(NetworkAccess::exceededSize(networkReply));
            break;
        case ReaderEnd::TimedOut:
            QVERIFY(taken.isEmpty());
            QVERIFY(NetworkAccess::exceededBounds(networkReply));
            // Exceeded bounds without an exceeded size is what tells a time-out from a body over
            // the cap.
            QVERIFY(!NetworkAccess::exceededSize(networkReply));
            break;
        }
        // Once only.
        QTest::qWait(50);
        QCOMPARE(ended.count(), 1);
    }

    // A reply that had finished before its reader read it: a refused last
    // piece cannot abort it, and the reader's end is a failure all the same.
    void aRefusedLastPieceFailsAFinishedReply_data()
    {
        QTest::addColumn<bool>("taken");
        QTest::newRow("taken") << true;
        QTest::newRow("refused") << false;
    }
    void aRefusedLastPieceFailsAFinishedReply()
    {
        QFETCH(bool, taken);
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/body", FakeHttpServer::Reply::bytes("the whole body"));
        QNetworkReply *networkReply = NetworkAccess::manager()->get(QNetworkRequest(QUrl(server.baseUrl() + "/body")));
        QSignalSpy replyDone(networkReply, &QNetworkReply::finished);
        QVERIFY(replyDone.wait(10000));
        // The reply itself ended well, so a failure seen later can come only from the sink's
        // refusal.
        QCOMPARE(networkReply->error(), QNetworkReply::NoError);

        QObject owner;
        int pieces = 0;
        auto *reader = new NetworkReplyReader(
            networkReply, NetworkReplyReader::Bounds{},
            [&](const QByteArray &) {
                ++pieces;
                return taken;
            },
            &owner);
        // The spy is connected after the constructor returns, so the reader must report its end
        // later, from the event loop. An end emitted during construction would be missed and the
        // wait would run out.
        QSignalSpy ended(reader, &NetworkReplyReader::signal_finished);
        QVERIFY(ended.wait(5000));
        QCOMPARE(pieces, 1);
        // The sink returns the row's value: true must leave the reader without failure, false must
        // make it fail.
        QCOMPARE(reader->hasFailed(), !taken);
    }

    // A reader dropped in the middle of a body ends its reply: no more
    // pieces, no end reported, the connection closed.
    void aDroppedReaderEndsItsReply()
    {
        HostileServer endless(HostileServer::Mode::Endless);
        QVERIFY(endless.listen());
        QNetworkReply *networkReply = NetworkAccess::manager()->get(QNetworkRequest(QUrl(endless.baseUrl() + "/x")));
        // Turns null when the reply is deleted, which is how the test sees the reply go without
        // touching a dangling pointer.
        QPointer<QNetworkReply> guard(networkReply);
        int pieces = 0;
        // Made without a parent, so the unique_ptr is the sole owner and reset() below picks the
        // moment of destruction.
        auto reader = std::make_unique<NetworkReplyReader>(
            networkReply, NetworkReplyReader::Bounds{},
            [&](const QByteArray &) {
                ++pieces;
                return true;
            },
            nullptr);
        QSignalSpy ended(reader.get(), &NetworkReplyReader::signal_finished);
        // At least one piece must have arrived, or the drop would not fall in the middle of a
        // body.
        QTRY_VERIFY_WITH_TIMEOUT(pieces > 0, 10000);
        reader.reset();
        const int piecesWhenDropped = pieces;
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 5000);
        // Keeps the event loop running after the reply is gone, so that a late piece or end signal
        // would show in the checks below.
        QTest::qWait(200);
        QCOMPARE(pieces, piecesWhenDropped);
        QVERIFY(ended.isEmpty());
    }
};

LIRK_TEST(TestNetworkReplyReader)
#include "tst_networkreplyreader.moc"
