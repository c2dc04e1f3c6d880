/*
 * Answers suggestion requests from a word list held in memory. The route handler calls
 * suggestionsFor() when a request comes in, so words changed by setWords() show in the next reply.
 * start() and listen() both open the same server, but only start() redirects the program to it.
 */
#include "fakesuggestions.h"

#include "core/global.h"

namespace {

const int MAX_SUGGESTIONS = 8;

} // namespace

FakeSuggestions::FakeSuggestions(QObject *parent)
    : QObject(parent)
    , m_words{"love song", "love story", "lofi hip hop", "live concert", "jazz piano", "jazz cafe",
              "classical music", "piano cover", "rain sounds", "k-pop dance"}
{
    m_server.route("/complete/search", [this](const FakeHttpServer::Request &p_request) {
        const QString query = p_request.query.queryItemValue("q", QUrl::FullyDecoded);
        return FakeHttpServer::Reply::json(QJsonArray{query, suggestionsFor(query)});
    });
}

bool FakeSuggestions::start()
{
    if (!m_server.listen())
        return false;
    global.api_suggestion = m_server.baseUrl();
    return true;
}

bool FakeSuggestions::listen(const QHostAddress &p_address, quint16 p_port)
{
    return m_server.listen(p_address, p_port);
}

QJsonArray FakeSuggestions::suggestionsFor(const QString &p_query) const
{
    const QString typed = p_query.trimmed();
    QJsonArray found;
    if (typed.isEmpty())
        return found;
    for (const QString &word : m_words)
        if (word.startsWith(typed, Qt::CaseInsensitive) && found.size() < MAX_SUGGESTIONS)
            found.append(word);
    // The endings fill the room the words left: "l" matches four words and takes four endings,
    // which is exactly eight.
    for (const QString &ending : {" live", " lyrics", " playlist", " cover"})
        if (found.size() < MAX_SUGGESTIONS)
            found.append(typed + ending);
    return found;
}
