#pragma once
// Records the request ids with which the NetworkHttp objects of an owner
// answer: capture() after an action picks up the objects it created (they
// exist at once), their replies then add their ids as they arrive.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

class NetworkHttp;

class RequestIdSpy : public QObject {
    Q_OBJECT
public:
    // p_flagRecursive: also the objects of the owner's child widgets.
    explicit RequestIdSpy(QObject *p_owner, bool p_flagRecursive = false);

    // Picks up the owner's request objects not seen before; returns how many.
    int capture();
    QList<int> ids() const { return m_ids; }
    // Request objects of the owner still waiting for their reply.
    int pending() const;
    // The same for any owner, without a spy.
    static int pendingOf(QObject *p_owner, bool p_flagRecursive = false);

private:
    static QList<NetworkHttp *> requestsOf(QObject *p_owner, bool p_flagRecursive);

    QPointer<QObject> m_owner;
    bool m_flagRecursive;
    QSet<NetworkHttp *> m_seen;
    QList<int> m_ids;
};
