#pragma once
// A fake of the maker's video search service on loopback: GET "/search"
// and "/more" with "query" and "type", answering {"info": [...],
// "nextPageUrl", "nextPageId"} from the pages set for the query. The first
// page comes from "/search"; "/more" with nextPageId "<n>" gives page n.
// The last page carries no tokens. Every request is recorded.
#include "fakehttpserver.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class FakeNewpipe : public QObject {
    Q_OBJECT
public:
    explicit FakeNewpipe(QObject *parent = nullptr);

    // Listens on 127.0.0.1 (any free port) and points global.api_newpipe at itself.
    bool start();
    // Listens on p_address:p_port without touching `global` (the hand-run program).
    bool listen(const QHostAddress &p_address, quint16 p_port);

    FakeHttpServer &server() { return m_server; }

    // The pages of p_query; those of "*" answer every query without its own.
    void setPages(const QString &p_query, const QList<QJsonArray> &p_pages);
    // "/search" or "/more" answers HTTP 500 while failing.
    void setFailing(const QString &p_path, bool p_flagFailing);
    // Replies of p_path wait p_ms first.
    void setDelay(const QString &p_path, int p_ms);

    // p_count results "Song <n>" from p_first, each "uploaderUrl"
    // "https://www.youtube.com/channel/UC<n>".
    static QJsonArray results(int p_count, int p_first = 1, const QString &p_thumbnail = QString());

private:
    FakeHttpServer::Reply page(const QString &p_query, int p_index) const;
    FakeHttpServer::Reply answer(const QString &p_path, const FakeHttpServer::Request &p_request) const;

    FakeHttpServer m_server;
    QHash<QString, QList<QJsonArray>> m_pages;
    QSet<QString> m_failing;
    QHash<QString, int> m_delays;
};
