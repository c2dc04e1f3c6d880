#pragma once
// The set-up of the TIDAL page and login tests: the fake TIDAL (user 7
// logged in) and the fake device with its TIDAL play endpoints, both on
// loopback with `global` pointed at them. start() in init(), stop() in
// cleanup(); stop() also drops the stored TIDAL token.
#include "fakedevice.h"
#include "faketidal.h"

#include "service/abstractitem.h"

#include <QWidget>

#include <algorithm>
#include <memory>

class TidalFixture {
public:
    bool start();
    void stop();

    FakeTidal &tidal() { return *m_tidal; }
    FakeDevice &device() { return *m_device; }

private:
    std::unique_ptr<FakeTidal> m_tidal;
    std::unique_ptr<FakeDevice> m_device;
};

// The indices of the tiles of one kind under p_page, in ascending order.
template <typename Item = tidal::AbstractItem>
QList<int> tidalTileIndicesOf(QWidget *p_page)
{
    QList<int> indices;
    for (Item *tile : p_page->findChildren<Item *>())
        indices << tile->getIndex();
    std::sort(indices.begin(), indices.end());
    return indices;
}

// 0, 1, … p_count - 1: the indices of p_count tiles.
QList<int> tidalIndexRange(int p_count);
