/*
 * Brings up the two fake servers one after the other and takes them down in reverse; when start()
 * gives false, what was already made stays until stop() or the fixture's end.
 */
#include "tidalfixture.h"

#include "dialoghook.h"
#include "fakedevicetidal.h"

#include "core/sqlitehelper.h"
#include "tidal/proccommon.h"

#include <QDir>

bool TidalFixture::start()
{
    QDir().mkpath(SqliteHelper::configFolder());
    DialogHook::reset();
    m_tidal = std::make_unique<FakeTidal>();
    if (!m_tidal->start())
        return false;
    m_device = std::make_unique<FakeDevice>();
    if (!m_device->start())
        return false;
    installTidalPlay(*m_device);
    m_device->pointGlobal();
    return true;
}

void TidalFixture::stop()
{
    tidal::ProcCommon(nullptr).clearToken_inDB();
    m_device.reset();
    m_tidal.reset();
}

// A count of 3 gives 0, 1, 2; zero or less gives an empty list.
QList<int> tidalIndexRange(int p_count)
{
    QList<int> out;
    for (int i = 0; i < p_count; ++i)
        out << i;
    return out;
}
