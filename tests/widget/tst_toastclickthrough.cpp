// A click under a toast reaches what lies beneath it, through a real window
// system: a virtual X screen of its own (Xvfb) and clicks made at the X
// level (xdotool). The class runs itself again on that screen, since the
// other tests run on the offscreen platform, where no X click exists.
#include "testregistry.h"
#include "toastprobe.h"

#include "widget/toastmsg.h"

#include <QDialog>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtTest>

namespace {

const int kTries = 20;
const char kSelf[] = "TestToastClickThrough";

} // namespace

class TestToastClickThrough : public QObject
{
    Q_OBJECT
private slots:
    void clickUnderAToastReachesTheButton()
    {
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            clickThroughOnThisScreen();
        else
            runOnAVirtualScreen(QTest::currentTestFunction());
    }

private:
    // The real test, on the X screen: a frameless dialog filled with one
    // button, a fresh toast over it each time, an X click at its centre.
    void clickThroughOnThisScreen()
    {
        QDialog dialog;
        dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog.setGeometry(0, 0, 800, 600);
        auto *button = new QPushButton(QStringLiteral("Cancel"));
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        auto *column = new QVBoxLayout(&dialog);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(button);
        int clicks = 0;
        connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        for (int i = 0; i < kTries; ++i) {
            ToastMsg::showWithDuration(button, QString(), QStringLiteral("Failed to modify settings."), 5000);
            QWidget *toast = ToastProbe::toasts(button).value(0);
            QVERIFY(toast);
            QVERIFY(QTest::qWaitForWindowExposed(toast->window()));
            QTest::qWait(100);
            const QPoint centre = toast->mapToGlobal(toast->rect().center());
            QCOMPARE(QProcess::execute(QStringLiteral("xdotool"),
                                       {"mousemove", QString::number(centre.x()), QString::number(centre.y()),
                                        "click", "1"}),
                     0);
            QTRY_VERIFY2_WITH_TIMEOUT(clicks == i + 1,
                                      qPrintable(QString("try %1: the click stayed on the toast").arg(i + 1)),
                                      5000);
            toast->close();
            QTRY_VERIFY(ToastProbe::toasts(button).isEmpty());
        }
    }

    static void runOnAVirtualScreen(const char *p_function)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            QSKIP("Xvfb and xdotool are needed for X-level clicks");
        QProcess xvfb;
        // Xvfb picks a free display and writes its number to stdout.
        xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        QVERIFY(xvfb.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine() || xvfb.state() != QProcess::Running, 20000);
        const QByteArray display = xvfb.readLine().trimmed();
        QVERIFY2(!display.isEmpty(), "Xvfb gave no display");

        QProcess self;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(display));
        self.setProcessEnvironment(env);
        self.setProcessChannelMode(QProcess::MergedChannels);
        self.start(QCoreApplication::applicationFilePath(), {kSelf, p_function});
        const bool flagEnded = self.waitForFinished(240000);
        const QByteArray output = self.readAll();
        xvfb.terminate();
        xvfb.waitForFinished(5000);
        QVERIFY2(flagEnded, output.constData());
        QVERIFY2(self.exitStatus() == QProcess::NormalExit && self.exitCode() == 0, output.constData());
        QVERIFY2(!output.contains("SKIP"), output.constData());
    }
};

LIRK_TEST(TestToastClickThrough)
#include "tst_toastclickthrough.moc"
