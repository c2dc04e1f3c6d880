/*
 * Keeps the device's facts in one JSON object and serves them through an HTTP server whose
 * connection handlers read that object when a request arrives, so a change made through state()
 * shows in the next reply. The constructor installs the two connection endpoints before any port
 * is open; start() then listens and writes the address into the facts. pointGlobal() copies the
 * record and port into the application's globals, so it belongs after start(): before that the
 * port text is "0".
 */
#include "fakedevice.h"

#include "core/global.h"

namespace {

// The filter for deviceData(): keys that other endpoint files add to the same state stay out of
// the connection replies unless listed here.
const char *const recordKeys[] = {"dbFileSize", "deviceID", "deviceIP", "deviceName", "deviceLirkToken",
                                  "deviceType", "deviceVersion", "isDbScanning", "musicPlaytype"};

} // namespace

FakeDevice::FakeDevice(QObject *parent)
    : QObject(parent)
{
    m_state = QJsonObject{
        {"deviceID", "FAKE-0001"},
        {"deviceIP", QString()},
        {"deviceName", "Living room"},
        {"deviceLirkToken", "fake-token-0001"},
        {"deviceType", "DV468"},
        {"deviceVersion", "1.0.0"},
        {"isDbScanning", false},
        {"musicPlaytype", 0},
        {"dbFileSize", 0},
    };
    installConnection();
}

bool FakeDevice::start(const QHostAddress &p_address, quint16 p_port)
{
    stop();
    // When listening fails the old server is already closed, while m_address, m_port and
    // "deviceIP" keep the values of the previous run.
    if (!m_server.listen(p_address, p_port))
        return false;
    m_address = p_address;
    // Read back from the server because p_port may be 0, where the system picks the port.
    m_port = m_server.port();
    m_state["deviceIP"] = p_address.toString();
    return true;
}

void FakeDevice::stop()
{
    m_server.close();
}

QJsonObject FakeDevice::deviceData() const
{
    QJsonObject data;
    for (const char *key : recordKeys)
        data.insert(key, m_state.value(key));
    return data;
}

bool FakeDevice::hasToken(const FakeHttpServer::Request &p_request) const
{
    const QJsonValue sent = p_request.json().value("lirkToken");
    // Without the isString() test a body lacking the token would read as an empty string and match
    // a device whose token is empty.
    return sent.isString() && sent.toString() == token();
}

QString FakeDevice::path(const QString &p_endpoint)
{
    return p_endpoint.startsWith('/') ? p_endpoint : '/' + p_endpoint;
}

void FakeDevice::route(const QString &p_endpoint, FakeHttpServer::Handler p_handler)
{
    m_server.route(path(p_endpoint), std::move(p_handler));
}

void FakeDevice::route(const QString &p_endpoint, const FakeHttpServer::Reply &p_reply)
{
    m_server.route(path(p_endpoint), p_reply);
}

QList<FakeHttpServer::Request> FakeDevice::requests(const QString &p_endpoint) const
{
    return m_server.requests(path(p_endpoint));
}

FakeHttpServer::Request FakeDevice::last(const QString &p_endpoint) const
{
    return m_server.last(path(p_endpoint));
}

bool FakeDevice::waitFor(const QString &p_endpoint, int p_count, int p_timeoutMs)
{
    return m_server.waitFor(path(p_endpoint), p_count, p_timeoutMs);
}

// The connection and the discovery probe answer alike: a status object and
// the device record as the record reads it.
void FakeDevice::installConnection()
{
    const auto answer = [this](const FakeHttpServer::Request &) {
        return FakeHttpServer::Reply::json(QJsonObject{
            {"code", "G0000"},
            {"status", QJsonObject()},
            {"data", deviceData()},
        });
    };
    route("device_connected", answer);
    route("device_name", answer);
}

void FakeDevice::pointGlobal() const
{
    // A snapshot: later changes of the state or a restart on another port need another call.
    global.device.setData(deviceData());
    global.port = portText();
}
