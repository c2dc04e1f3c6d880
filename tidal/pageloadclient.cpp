/*
 * Gives a page one current client at a time; renew first drops the old one, silencing its signals
 * before its deferred deletion.
 */
#include "tidal/pageloadclient.h"

#include "tidal/proccommon.h"

namespace tidal {

PageLoadClient::PageLoadClient(QObject *p_page)
    : page(p_page)
{
}

ProcCommon *PageLoadClient::renew()
{
    drop();
    client = new ProcCommon(page);
    return client;
}

void PageLoadClient::drop()
{
    if (!client)
        return;
    QObject::disconnect(client, nullptr, page, nullptr);
    client->deleteLater();
    client = nullptr;
}

} // namespace tidal
