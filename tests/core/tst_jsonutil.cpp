/*
 * Pins down how the JsonUtil helpers treat JSON that is missing or of the wrong type. The readers
 * for a single key fall back to the caller's default, those for objects and arrays to an empty
 * one, and the list readers to an empty text or 0 for the element concerned, without converting
 * between text and numbers. Every case is built in place and shares no state, so the slots do not
 * depend on their order.
 */
#include "core/jsonutil.h"
#include "testregistry.h"

#include <QtTest>

class TestJsonUtil : public QObject {
    Q_OBJECT
private slots:
    void singleKeyReads_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<bool>("asBool");
        QTest::addColumn<QString>("asString");
        // default for int is 7, for bool true, for string "d"
        QTest::newRow("text 5") << QJsonValue("5") << 7 << true << "5";
        QTest::newRow("number 5") << QJsonValue(5) << 5 << true << "d";
        // 5.5 is not rounded or cut to 5: a number that is not whole counts as no int and gives
        // the default 7.
        QTest::newRow("number 5.5") << QJsonValue(5.5) << 7 << true << "d";
        QTest::newRow("number 1 is no bool") << QJsonValue(1) << 1 << true << "d";
        QTest::newRow("false") << QJsonValue(false) << 7 << false << "d";
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 7 << true << "d";
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << 7 << true << "d";
    }
    void singleKeyReads()
    {
        QFETCH(QJsonValue, value);
        QFETCH(int, asInt);
        QFETCH(bool, asBool);
        QFETCH(QString, asString);
        QJsonObject o;
        // The "missing" row leaves the key out altogether, unlike the "null" row, where the key is
        // there with a null value.
        if (!value.isUndefined())
            o.insert("k", value);
        QCOMPARE(JsonUtil::getInt(o, "k", 7), asInt);
        QCOMPARE(JsonUtil::getBool(o, "k", true), asBool);
        QCOMPARE(JsonUtil::getString(o, "k", "d"), asString);
        // Reads again with another default. "text 5" gave 7 before and must give 0 now, which
        // shows that the 7 was the default; "number 5" gives 5 both times.
        QCOMPARE(JsonUtil::getInt(o, "k", 0), asInt == 7 ? 0 : asInt);
    }
    void flagOk()
    {
        QVERIFY(!JsonUtil::isFlagOk(QJsonObject()));
        // The text "true" is not the boolean true and does not count as ok.
        QVERIFY(!JsonUtil::isFlagOk(QJsonObject{{"flagOk", "true"}}));
        QVERIFY(JsonUtil::isFlagOk(QJsonObject{{"flagOk", true}}));
    }
    void objectsAndArrays()
    {
        const QJsonObject o{{"a", QJsonArray{1}}, {"o", QJsonObject{{"x", 1}}}};
        // Each key exists but holds the other kind, so both readers must return an empty value.
        QCOMPARE(JsonUtil::getJsonArray(o, "o"), QJsonArray());
        QCOMPARE(JsonUtil::getJsonObject(o, "a"), QJsonObject());
        QCOMPARE(JsonUtil::getJsonObject(o, "o").value("x").toInt(), 1);
    }
    void lists()
    {
        const QJsonArray arr{QJsonObject{{"k", "a"}}, 3, QJsonObject()};
        // The result keeps one entry per element: the bare 3 and the object without "k" become
        // empty texts and are not skipped, so positions still match the array.
        QCOMPARE(JsonUtil::getListString(arr, "k"), (QList<QString>{"a", "", ""}));
        const QJsonArray nums{QJsonObject{{"k", 4}}, "x", QJsonObject{{"k", "9"}}};
        // The text "9" is not read as a number, just as in getInt(), and becomes 0.
        QCOMPARE(JsonUtil::getListInt(nums, "k"), (QList<int>{4, 0, 0}));
    }
    void appendKeepsOrder()
    {
        QJsonArray target{1};
        JsonUtil::appendArray(target, QJsonArray{2, 3});
        QCOMPARE(target, (QJsonArray{1, 2, 3}));
    }
};

LIRK_TEST(TestJsonUtil)
#include "tst_jsonutil.moc"
