#pragma once
// A fake of the search-suggestion service on loopback: GET
// "/complete/search" with "q" answers, as the service does for its
// "firefox" client, the array [q, [suggestions]]: the words of its list
// that begin with q (case aside), then q followed by a few common endings,
// at most eight in all. An empty q gets no suggestions. Every request is
// recorded.
#include "fakehttpserver.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QObject>
#include <QStringList>

class FakeSuggestions : public QObject {
    Q_OBJECT
public:
    explicit FakeSuggestions(QObject *parent = nullptr);

    // Listens on 127.0.0.1 (any free port) and points global.api_suggestion at itself.
    bool start();
    // Listens on p_address:p_port without touching `global` (the hand-run program).
    bool listen(const QHostAddress &p_address, quint16 p_port);

    FakeHttpServer &server() { return m_server; }
    QString baseUrl() const { return m_server.baseUrl(); }

    // The words suggested by their beginning (a sample list at first).
    void setWords(const QStringList &p_words) { m_words = p_words; }
    // The suggestions for p_query, as the reply's second element.
    QJsonArray suggestionsFor(const QString &p_query) const;

private:
    FakeHttpServer m_server;
    QStringList m_words;
};
