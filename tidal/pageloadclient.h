#pragma once
// The TIDAL client of the load a page shows. A new load takes a new client
// and cuts the previous one off the page, so whatever the earlier client
// still answers (a list, record or biography of the item or path shown
// before) never reaches the page and never fills the rows of another one.
#include <QPointer>

class QObject;

namespace tidal {

class ProcCommon;

class PageLoadClient {
public:
    explicit PageLoadClient(QObject *p_page);

    // A new client, child of the page, in place of the current one.
    ProcCommon *renew();
    // The current client no longer talks to the page; it goes away with the
    // requests it still runs.
    void drop();

private:
    QObject *page;
    QPointer<ProcCommon> client;
};

} // namespace tidal
