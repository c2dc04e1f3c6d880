#pragma once
// Tells a reply that still matters from one that answers for something the
// owner has moved on from (another page, list, sort, item or cover). A
// token is taken when a request starts and checked when it answers; taking
// a new one, or dropping all, makes every earlier token stale.
//
//     const auto token = guard.begin();
//     NetworkHttp::create(this, [this, token](const HttpResult &r) {
//         if (!guard.isCurrent(token))
//             return;
//         ...
//     })->request(...);
//
// A request whose answer reaches a slot through sender() is tagged with
// tag() and checked with isCurrent(sender()).
#include <QObject>
#include <QtGlobal>

class StaleReplyGuard {
public:
    using Token = quint64;

    // A new request (or load) starts: every earlier token is stale from now on.
    Token begin() { return ++m_current; }
    // The token of the load under way, for a further request of that same load.
    Token current() const { return m_current; }
    bool isCurrent(Token p_token) const { return p_token == m_current; }
    // Nothing outstanding matters any more (the page was cleared or closed).
    void dropAll() { ++m_current; }

    // Marks p_request with the current token; its reply is checked with
    // isCurrent(const QObject *).
    void tag(QObject *p_request) const
    {
        if (p_request)
            p_request->setProperty(kProperty, m_current);
    }
    // False for a null object or one tagged before the latest begin().
    bool isCurrent(const QObject *p_request) const
    {
        if (!p_request)
            return false;
        const QVariant value = p_request->property(kProperty);
        return value.isValid() && value.toULongLong() == m_current;
    }

private:
    static constexpr const char *kProperty = "staleReplyToken";
    Token m_current = 0;
};
