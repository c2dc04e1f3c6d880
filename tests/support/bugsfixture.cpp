/*
 * Brings the shared Bugs state to the same blank point before and after a test. start() ends by
 * clearing it, once both fakes run and `global` names them; stop() clears it first and destroys
 * the fakes after, so the servers are still there while the login is dropped.
 */
#include "bugsfixture.h"

#include "dialoghook.h"
#include "fakedevicebugs.h"
#include "testkit.h"

#include "bugs/datacommon_bugs.h"
#include "bugs/procbugsapi.h"
#include "core/global.h"
#include "core/sqlitehelper.h"

#include <QDir>

namespace {

void dropBugsState()
{
    bugs::ProcBugsAPI(nullptr).logout_deleteToken();
    global.user_forBugs.setAuthCode(QString());
    bugs::DataCommon_Bugs *common = bugs::DataCommon_Bugs::instance();
    common->list_genre_all.clear();
    common->list_genre_kpop.clear();
    common->list_genre_pop.clear();
    common->list_genre_etc.clear();
    common->list_theme.clear();
}

} // namespace

bool BugsFixture::start()
{
    QDir().mkpath(SqliteHelper::configFolder());
    DialogHook::reset();
    m_bugs = std::make_unique<FakeBugs>();
    // A false result here leaves the device fake unmade on a fresh fixture, so device() and
    // sentSession() must not be called then.
    if (!m_bugs->start())
        return false;
    m_device = std::make_unique<FakeDevice>();
    if (!m_device->start())
        return false;
    FakeDeviceBugs::install(*m_device);
    m_device->pointGlobal();
    dropBugsState();
    return true;
}

void BugsFixture::stop()
{
    dropBugsState();
    m_device.reset();
    m_bugs.reset();
}

void BugsFixture::logIn()
{
    global.user_forBugs.setLoginInfo("acc", "ref");
}

QJsonObject BugsFixture::sentSession() const
{
    return m_device->last("bugs_set_session_info").json();
}

bool bugsPageShows(QWidget *p_page, const QString &p_text)
{
    return TestKit::showsText(p_page, p_text);
}
