/*
 * Puts a message handler in front of the one already installed and counts the warnings that name
 * the device. start() zeroes the count and keeps the previous handler, watch() judges a message
 * and passes it on, and stop() puts that handler back and returns the count.
 */
#include "deviceauthwatch.h"

#include "core/global.h"

#include <QAtomicInt>
#include <QStringList>
#include <QMessageLogContext>
#include <QtTest>

#include <cstdio>

namespace lirktest {
namespace DeviceAuthWatch {

namespace {

QtMessageHandler g_next = nullptr;
QAtomicInt g_refusals = 0;
QAtomicInt g_expected = 0;

void watch(QtMsgType p_type, const QMessageLogContext &p_context, const QString &p_message)
{
    // Held Expected objects add up, so they can be nested; counting resumes when the last one is
    // gone.
    if (g_expected.loadRelaxed() == 0 && isDeviceRefusal(p_message)) {
        g_refusals.ref();
        fprintf(stderr, "DEVICE AUTH: %s asked for member authorisation on the device: %s\n",
                QTest::currentTestFunction() ? QTest::currentTestFunction() : "?", qPrintable(p_message));
    }
    if (g_next)
        g_next(p_type, p_context, p_message);
}

} // namespace

bool isDeviceRefusal(const QString &p_message)
{
    static const QString marker = QStringLiteral("member authorisation withheld from ");
    const int at = p_message.indexOf(marker);
    if (at < 0)
        return false;
    const QString address = p_message.mid(at + marker.size()).trimmed();
    const QString ip = global.device.getDeviceIP();
    if (ip.isEmpty())
        return false;
    for (const QString &port : {global.port, global.port_img, global.port_db}) {
        // The whole rest of the message must equal ip:port, so port 80 does not match an address
        // ending in 8080.
        if (!port.isEmpty() && address == ip + QLatin1Char(':') + port)
            return true;
    }
    return false;
}

void start()
{
    g_refusals.storeRelaxed(0);
    // Each start() needs its stop() before the next one: a second start() would store watch() as
    // its own successor, which then calls itself without end.
    g_next = qInstallMessageHandler(watch);
}

int stop()
{
    qInstallMessageHandler(g_next);
    g_next = nullptr;
    return g_refusals.loadRelaxed();
}

Expected::Expected()
{
    g_expected.ref();
}

Expected::~Expected()
{
    g_expected.deref();
}

} // namespace DeviceAuthWatch
} // namespace lirktest
