// The per-request debug lines stay out of the terminal unless a logging
// rule asks for them, as QT_LOGGING_RULES does.
#include "fakehttpserver.h"
#include "testregistry.h"

#include "core/lirklog.h"
#include "core/networkhttp.h"
#include "core/networkpollhttp.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// One message as the handler saw it. The category is kept beside the text so that ourDebugLines()
// can separate the application's lines from Qt's own.
struct LogLine {
    QtMsgType type;
    QString category;
    QString text;
};
// Global because a Qt message handler is a plain function pointer and cannot carry an object. It
// grows over the whole run, so a test has to clear it before it starts catching.
QList<LogLine> logLines;
void keepLogLine(QtMsgType p_type, const QMessageLogContext &p_context, const QString &p_text)
{
    // The category arrives as a C string inside the context, so it is turned into a QString here
    // and the line can be read after the handler has returned.
    logLines << LogLine{p_type, QString::fromLatin1(p_context.category), p_text};
}

// The debug lines of the application's categories that were let through.
QStringList ourDebugLines()
{
    QStringList texts;
    for (const LogLine &line : logLines)
        if (line.type == QtDebugMsg && line.category.startsWith("lirk."))
            texts << line.category + ": " + line.text;
    return texts;
}

// Collects what reaches the message handler while it lives.
struct CatchingLog {
    // The member initialiser installs the handler, so creating the object is enough to start
    // catching. The handler that was active before is put back on destruction, also when a failed
    // check leaves the test early.
    QtMessageHandler previous = qInstallMessageHandler(keepLogLine);
    ~CatchingLog() { qInstallMessageHandler(previous); }
};

using LogCategory = const QLoggingCategory &(*)();

} // namespace

Q_DECLARE_METATYPE(LogCategory)

class TestLirkLog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Qt lets the environment variable override setFilterRules(), so with it set the rows
        // would measure the environment and not their own rules.
        if (!qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
            QSKIP("QT_LOGGING_RULES is set for this run");
    }
    // Filter rules belong to the whole process. Without this reset the last row's rules would leak
    // into the tests that run afterwards.
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void categoriesAreQuietUntilAsked_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("flagDebug");
        QTest::newRow("none") << QString() << false;
        QTest::newRow("all of ours") << QString("lirk.*.debug=true") << true;
    }
    void categoriesAreQuietUntilAsked()
    {
        QFETCH(QString, rules);
        QFETCH(bool, flagDebug);
        QLoggingCategory::setFilterRules(rules);
        for (LogCategory category : {&LirkLog::http, &LirkLog::httpPoll, &LirkLog::mediaDb, &LirkLog::tidal}) {
            QVERIFY(QByteArray(category().categoryName()).startsWith("lirk."));
            QCOMPARE(category().isDebugEnabled(), flagDebug);
            // Warnings are never hidden.
            QVERIFY(category().isWarningEnabled());
        }
    }

    // End to end: a request and a poll to a loopback fake, and what
    // reached the message handler.
    void requestLinesShowOnlyWhenAsked_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("flagRequest");
        QTest::addColumn<bool>("flagPoll");
        QTest::newRow("none") << QString() << false << false;
        QTest::newRow("all of ours") << QString("lirk.*.debug=true") << true << true;
        QTest::newRow("requests only") << QString("lirk.http.debug=true") << true << false;
    }
    void requestLinesShowOnlyWhenAsked()
    {
        QFETCH(QString, rules);
        QFETCH(bool, flagRequest);
        QFETCH(bool, flagPoll);
        FakeHttpServer server;
        QVERIFY(server.listen());
        server.route("/device_name", FakeHttpServer::Reply::json(QJsonObject{{"name", "x"}}));
        server.route("/get_current_state", FakeHttpServer::Reply::json(QJsonObject{{"code", "G0000"}}));
        QLoggingCategory::setFilterRules(rules);
        logLines.clear();
        // Held by pointer so that catching can end before the checks, while the scope still ends
        // it if the wait below fails.
        auto catching = std::make_unique<CatchingLog>();
        NetworkHttp http;
        QSignalSpy answered(&http, &NetworkHttp::response);
        http.request(1, server.baseUrl() + "/device_name", QJsonObject(), true, false);
        NetworkPollHttp poll;
        QSignalSpy polled(&poll, &NetworkPollHttp::replyBody);
        poll.post(2, QUrl(server.baseUrl() + "/get_current_state"), QJsonObject());
        // The two requests run side by side and may finish in either order, so the wait needs both
        // signals.
        QTRY_VERIFY_WITH_TIMEOUT(!answered.isEmpty() && !polled.isEmpty(), 10000);
        catching.reset();

        const QStringList seen = ourDebugLines();
        const QString all = seen.join('\n');
        // The colon after "http" matters: it keeps a "lirk.http.poll: ..." line from counting as a
        // request line.
        QCOMPARE(seen.filter(QRegularExpression("^lirk\\.http: POST .*/device_name 200$")).size(), flagRequest ? 1 : 0);
        QCOMPARE(seen.filter(QRegularExpression("^lirk\\.http\\.poll: POST .*/get_current_state 200$")).size(),
                 flagPoll ? 1 : 0);
        // The total catches extra lines that neither pattern matches. For "requests only" it must
        // be 1 + 0 = 1, so a stray poll line would fail here too.
        QVERIFY2(seen.size() == int(flagRequest) + int(flagPoll), qPrintable(all));
    }
};

LIRK_TEST(TestLirkLog)
#include "tst_lirklog.moc"
