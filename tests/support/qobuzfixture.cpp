/*
 * Brings up a fake Qobuz and then a fake device with its Qobuz and queue answers, and ties the
 * session in `global` to each test's start and end. start() begins logged out, so a session left
 * by an earlier test cannot leak in.
 */
#include "qobuzfixture.h"

#include "dialoghook.h"
#include "fakedeviceqobuz.h"
#include "fakeqobuzcatalogue.h"
#include "fakedevicequeue.h"

#include "core/global.h"
#include "core/sqlitehelper.h"
#include "qobuz/proccommon.h"

#include <QDir>

bool QobuzFixture::start()
{
    QDir().mkpath(SqliteHelper::configFolder());
    DialogHook::reset();
    global.user_forQobuz.clearLoginInfo();
    global.user_forQobuz.flagLoginInProgress = false;
    m_qobuz = std::make_unique<FakeQobuz>();
    if (!m_qobuz->start())
        return false;
    m_device = std::make_unique<FakeDevice>();
    if (!m_device->start())
        return false;
    installQobuzSession(*m_device);
    installQobuzPlay(*m_device);
    installQueues(*m_device);
    m_device->pointGlobal();
    return true;
}

bool QobuzFixture::startLoggedIn()
{
    if (!start())
        return false;
    // The catalogue is in place before the login, so requests that follow the login find it.
    FakeQobuzCatalogue::install(qobuz(), userId);
    login();
    return true;
}

void QobuzFixture::login()
{
    global.user_forQobuz.setLoginInfo(token, "user@example.invalid", QString::number(userId), false);
}

void QobuzFixture::stop()
{
    global.user_forQobuz.clearLoginInfo();
    qobuz::ProcCommon(nullptr).deleteLoginInfo_fromDB();
    // Objects waiting on deleteLater() are deleted now, while the fakes still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_device.reset();
    m_qobuz.reset();
}
