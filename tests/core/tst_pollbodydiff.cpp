// Telling a poll reply whose only change is its position's digits from one
// that must be read again as JSON: only the one "curPosition" text of a
// reply may differ, it must have held the position known before, and
// anything else that changed (another number, a key, a blank) is a change.
#include "testregistry.h"

#include "core/pollbodydiff.h"

#include <QtTest>

namespace {

// Each row gives PollBodyDiff::onlyPositionMoved an older body, the position known from it and a
// newer body, then checks both the returned bool and the out parameter. Most rows derive their
// bodies from this one reply, so a row shows just the text that differs. The rows down to "longest
// key last" expect the new position; those after it expect a refusal.
const QByteArray PLAYING = R"({"code":"G0000","data":{"curPosition":"1716","duration":"215000","titleName":"Track 1"}})";

// Replaces every occurrence, so a pattern has to be found once in PLAYING; one that is not found
// gives the body back unchanged.
QByteArray playingWith(const QByteArray &p_from, const QByteArray &p_to)
{
    QByteArray body = PLAYING;
    return body.replace(p_from, p_to);
}

} // namespace

class TestPollBodyDiff : public QObject {
    Q_OBJECT
private slots:
    void onlyPositionMoved_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("positionBefore");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("positionAfter"); // -1: not only the position moved

        QTest::newRow("last digit") << PLAYING << 1716 << playingWith("1716", "1717") << 1717;
        QTest::newRow("first digit") << PLAYING << 1716 << playingWith("1716", "2716") << 2716;
        // The newer body is one byte longer, so all that follows the position is shifted by one
        // and must still count as equal.
        QTest::newRow("one digit more") << PLAYING << 1716 << playingWith("1716", "10716") << 10716;
        QTest::newRow("one digit less") << PLAYING << 1716 << playingWith("1716", "716") << 716;
        QTest::newRow("back to nought") << PLAYING << 1716 << playingWith("1716", "0") << 0;
        // Nine digits are the most that are accepted: the ten of 1234567890 are refused below,
        // although that value would still fit a 32-bit int.
        QTest::newRow("nine digits") << PLAYING << 1716 << playingWith("1716", "123456789") << 123456789;
        QTest::newRow("longest key last") << QByteArray(R"({"data":{"a":"1","curPosition":"5"}})") << 5
                                          << QByteArray(R"({"data":{"a":"1","curPosition":"6"}})") << 6;

        QTest::newRow("the same") << PLAYING << 1716 << PLAYING << -1;
        QTest::newRow("ten digits") << PLAYING << 1716 << playingWith("1716", "1234567890") << -1;
        QTest::newRow("no longer digits") << PLAYING << 1716 << playingWith("1716", "17a6") << -1;
        QTest::newRow("emptied") << PLAYING << 1716 << playingWith("\"1716\"", "\"\"") << -1;
        QTest::newRow("another number") << PLAYING << 1716 << playingWith("215000", "215001") << -1;
        QTest::newRow("position and another number")
            << PLAYING << 1716 << playingWith("1716", "1717").replace("215000", "215001") << -1;
        // The title goes from 1716 to 1717, the very digits of a position, while curPosition stays
        // 1716: the place of the change decides, not its value.
        QTest::newRow("a title's digit") << playingWith("Track 1", "Track 1716") << 1716
                                         << playingWith("Track 1", "Track 1717") << -1;
        QTest::newRow("a number first read otherwise") << PLAYING << 99 << playingWith("1716", "1717") << -1;
        // The blank stands in both bodies, so only digits differ; the form is refused all the
        // same.
        QTest::newRow("a blank before it") << playingWith("\":\"1716", "\": \"1716") << 1716
                                           << playingWith("\":\"1716", "\": \"1717") << -1;
        QTest::newRow("a number, not a text") << playingWith("\"1716\"", "1716") << 1716
                                              << playingWith("\"1716\"", "1717") << -1;
        // The added position stays "3" and the other one moves, yet two such keys in a body are
        // enough to refuse it.
        QTest::newRow("two positions")
            << playingWith("\"code\"", "\"curPosition\":\"3\",\"code\"") << 1716
            << playingWith("\"code\"", "\"curPosition\":\"3\",\"code\"").replace("1716", "1717") << -1;
        // The key belongs to JSON held as an escaped string, so its quotes are preceded by
        // backslashes and it is no field of the reply itself.
        QTest::newRow("inside a text")
            << QByteArray("{\"data\":{\"item\":\"{\\\"curPosition\\\":\\\"5\\\"}\"}}") << 5
            << QByteArray("{\"data\":{\"item\":\"{\\\"curPosition\\\":\\\"6\\\"}\"}}") << -1;
        QTest::newRow("nothing before") << QByteArray() << 0 << PLAYING << -1;
    }

    void onlyPositionMoved()
    {
        QFETCH(QByteArray, before);
        QFETCH(int, positionBefore);
        QFETCH(QByteArray, after);
        QFETCH(int, positionAfter);
        // A value that no row expects, so that a write to the out parameter shows up even when the
        // answer is false.
        int position = -7;
        const bool moved = PollBodyDiff::onlyPositionMoved(before, positionBefore, after, &position);
        QCOMPARE(moved, positionAfter >= 0);
        QCOMPARE(position, moved ? positionAfter : -7);
    }
};

LIRK_TEST(TestPollBodyDiff)
#include "tst_pollbodydiff.moc"
