// A device slow to carry out the play commands, on a network like a user's:
// the fake device at 192.0.2.77 answers each command 8 s late, and next is
// pressed eight times on the play bar. The poll goes beside the commands:
// it is answered each second throughout, the bar never says the device does
// not answer, and every press reaches the device and is answered, the ones
// that waited their turn too.
#include "testnetwork.h"
#include "testregistry.h"

#include "core/global.h"
#include "core/networkhttp.h"
#include "core/networkpollhttp.h"
#include "home/sectionbottom.h"
#include "widget/clickablelabel.h"
#include "widget/devicecommandnotice.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace {

const int kCommandDelayMs = 8000;
const int kPresses = 8;

// What the bar shows of a label: its full text, which an elided one keeps
// as its tooltip.
QString fullText(const ClickableLabel *p_label)
{
    return p_label->toolTip().isEmpty() ? p_label->text() : p_label->toolTip();
}

} // namespace

class TestSlowCommands : public QObject {
    Q_OBJECT
    TestNetwork *net = nullptr;
    QProcess *device = nullptr;

private slots:
    void initTestCase()
    {
        const QString outside = TestNetwork::outsideTheSuite();
        if (!outside.isEmpty())
            QSKIP(qPrintable(outside));
        net = new TestNetwork(this);
        QVERIFY2(net->start({TestNetwork::kDevice}), qPrintable("no test network: " + net->whyNot()));
        device = net->startServing(LIRK_FAKE_DEVICE_EXE,
                                   {"--address", TestNetwork::kDevice, "--tracks", "20", "--albums", "2",
                                    "--still-position", "--log-requests", "--command-delay-ms",
                                    QString::number(kCommandDelayMs)});
        QVERIFY(device);
    }

    void cleanupTestCase()
    {
        delete net;
        net = nullptr;
    }

    void thePollGoesOnWhileCommandsAreSlow()
    {
        const QString savedPort = global.port;
        const auto restore = qScopeGuard([savedPort] {
            global.port = savedPort;
            global.device.setData(QJsonObject{{"deviceIP", QString()}, {"deviceLirkToken", QString()}});
        });
        global.port = "9283";
        global.device.setData(QJsonObject{{"deviceIP", TestNetwork::kDevice}, {"deviceLirkToken", "fake-token-0001"}});
        SectionBottom bar;
        bar.resize(1024, 100);
        bar.show();
        QTRY_VERIFY_WITH_TIMEOUT(bar.findChild<NetworkPollHttp *>(), 10000);
        NetworkPollHttp *poll = bar.findChild<NetworkPollHttp *>();

        // Each poll's answer (ms since the first press, ok) and the title it names.
        QElapsedTimer clock;
        QList<QPair<qint64, bool>> answers;
        QString title;
        connect(poll, &NetworkPollHttp::replyBody, this, [&](int, bool p_flagOk, const QByteArray &p_body) {
            if (clock.isValid())
                answers.append({clock.elapsed(), p_flagOk});
            if (p_flagOk)
                title = QJsonDocument::fromJson(p_body).object().value("data").toObject().value("titleName").toString();
        });
        ClickableLabel *titleLine = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(!title.isEmpty() && (titleLine = [&]() -> ClickableLabel * {
                                     for (ClickableLabel *label : bar.findChildren<ClickableLabel *>())
                                         if (fullText(label) == title)
                                             return label;
                                     return nullptr;
                                 }()),
                                 15000);
        QPushButton *next = nullptr;
        for (QPushButton *button : bar.findChildren<QPushButton *>())
            if (button->property("type").toString() == "next")
                next = button;
        QVERIFY(next);

        // The device's log and the bar's title line, as they change.
        const int logFrom = net->output(device).size();
        QList<QPair<qint64, QString>> lines;
        const auto watch = [&] {
            if (lines.isEmpty() || lines.last().second != fullText(titleLine))
                lines.append({clock.elapsed(), fullText(titleLine)});
        };
        clock.start();
        for (int i = 0; i < kPresses; ++i)
            next->click();
        // Each press's outcome, when it came.
        QStringList outcomes;
        int answered = 0;
        for (NetworkHttp *http : bar.findChildren<NetworkHttp *>()) {
            connect(http, &NetworkHttp::signal_finished, this, [&](const HttpResult &p_result) {
                answered += p_result.ok ? 1 : 0;
                outcomes << QString("%1%2").arg(clock.elapsed()).arg(p_result.ok ? "" : " failed");
            });
        }
        const auto commandsSeen = [&] { return net->output(device).mid(logFrom).count("/current_play_state\n"); };
        // Until every press has its outcome (those that waited their turn
        // have their 8 s after it), and a few polls more.
        QElapsedTimer window;
        window.start();
        while (window.elapsed() < 30000 && outcomes.size() < kPresses) {
            watch();
            QTest::qWait(50);
        }
        for (const qint64 end = window.elapsed() + 2000; window.elapsed() < end;) {
            watch();
            QTest::qWait(50);
        }

        QStringList timeline;
        for (const auto &line : lines)
            timeline << QString("%1 ms: \"%2\"").arg(line.first).arg(line.second);
        QStringList polls;
        qint64 longestGap = 0;
        qint64 last = 0;
        for (const auto &answer : answers) {
            polls << QString("%1%2").arg(answer.first).arg(answer.second ? "" : " failed");
            if (answer.second) {
                longestGap = qMax(longestGap, answer.first - last);
                last = answer.first;
            }
        }
        longestGap = qMax(longestGap, clock.elapsed() - last);
        // The figures, for whoever compares runs.
        qInfo().noquote() << "title line:" << timeline.join(", ");
        qInfo().noquote() << "poll answers (ms):" << polls.join(", ");
        qInfo().noquote() << "commands at the device:" << commandsSeen() << "outcomes (ms):" << outcomes.join(", ");

        for (const auto &line : lines)
            QVERIFY2(line.second != DeviceCommandNotice::text(), qPrintable(timeline.join(", ")));
        QVERIFY2(longestGap < 2500, qPrintable(polls.join(", ")));
        QCOMPARE(commandsSeen(), kPresses);
        QCOMPARE(answered, kPresses);
    }
};

LIRK_TEST(TestSlowCommands)
#include "tst_slowcommands.moc"
