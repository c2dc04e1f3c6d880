#pragma once
// The pages a web login's view may open: http(s) pages of the service's own
// hosts (its configured bases) and its redirect address. Anything else,
// another site, a file or a data address, is refused, whether a link, a
// script or a popup asks for it: a page of another origin must never fill
// the login's frame.
#include <QString>
#include <QStringList>
#include <QUrl>

class WebLoginPages {
public:
    // Allows nothing.
    WebLoginPages() = default;
    // p_bases: the service's base addresses (only their hosts count);
    // p_redirect: the one address of another host the login may reach.
    WebLoginPages(const QStringList &p_bases, const QString &p_redirect);

    bool allows(const QUrl &p_url) const;
    // p_page is at p_address: the same scheme, host, port and path (its
    // query aside).
    static bool isAt(const QUrl &p_page, const QUrl &p_address);

private:
    QStringList m_hosts;
    QUrl m_redirect;
};
