/*
 * Decides whether a login's view may go to an address, testing the web scheme first, then the list
 * of hosts, then the one redirect address.
 */
#include "login/webloginpages.h"

namespace {

bool isWeb(const QUrl &p_url)
{
    return p_url.isValid() && !p_url.host().isEmpty()
        && (p_url.scheme() == QLatin1String("https") || p_url.scheme() == QLatin1String("http"));
}

int effectivePort(const QUrl &p_url)
{
    // The default counts only when the address names no port, so https without a port equals https
    // with 443.
    return p_url.port(p_url.scheme() == QLatin1String("https") ? 443 : 80);
}

} // namespace

WebLoginPages::WebLoginPages(const QStringList &p_bases, const QString &p_redirect)
    : m_redirect(p_redirect)
{
    for (const QString &base : p_bases) {
        const QUrl url(base);
        // Hosts are later compared whole, so a subdomain needs a base of its own.
        if (isWeb(url))
            m_hosts << url.host();
    }
}

bool WebLoginPages::allows(const QUrl &p_url) const
{
    if (!isWeb(p_url))
        return false;
    // A page may move between http and https on its host.
    if (m_hosts.contains(p_url.host()))
        return true;
    return isWeb(m_redirect) && isAt(p_url, m_redirect);
}

bool WebLoginPages::isAt(const QUrl &p_page, const QUrl &p_address)
{
    return p_page.scheme() == p_address.scheme() && p_page.host() == p_address.host()
        && effectivePort(p_page) == effectivePort(p_address) && p_page.path() == p_address.path();
}
