#include "fakerestpodcast.h"

#include <QDate>
#include <QLocale>

namespace {

const QString KEY_POPULAR = "podcastPopular";
const QString KEY_GENRES = "podcastGenres";
const QString KEY_GENRE_CHANNELS = "podcastGenreChannels";
const QString KEY_EPISODES = "podcastEpisodes";

void putInObject(FakeRest &p_rest, const QString &p_key, const QString &p_name, const QJsonArray &p_value)
{
    QJsonObject all = p_rest.state().value(p_key).toObject();
    all.insert(p_name, p_value);
    p_rest.state()[p_key] = all;
}

FakeHttpServer::Handler answerFromState(FakeRest &p_rest, const QString &p_key, const QString &p_bodyKey)
{
    return [&p_rest, p_key, p_bodyKey](const FakeHttpServer::Request &p_request) {
        const QJsonValue stored = p_rest.state().value(p_key);
        if (p_bodyKey.isEmpty())
            return FakeRest::answer(stored.toArray());
        const QJsonValue key = p_request.json().value(p_bodyKey);
        const QString name = key.isString() ? key.toString() : QString::number(key.toInt());
        return FakeRest::answer(stored.toObject().value(name).toArray());
    };
}

} // namespace

namespace FakeRestPodcast {

QString rssDate(const QDate &p_date)
{
    return QLocale(QLocale::English).toString(p_date, QStringLiteral("ddd, dd MMM yyyy")) + QStringLiteral(" 10:00:00 +0000");
}

void install(FakeRest &p_rest)
{
    p_rest.route(popular, answerFromState(p_rest, KEY_POPULAR, QString()));
    p_rest.route(genres, answerFromState(p_rest, KEY_GENRES, QString()));
    p_rest.route(genreChannels, answerFromState(p_rest, KEY_GENRE_CHANNELS, QStringLiteral("genreID")));
    p_rest.route(episodes, answerFromState(p_rest, KEY_EPISODES, QStringLiteral("collectID")));
}

void setPopular(FakeRest &p_rest, const QJsonArray &p_channels)
{
    p_rest.state()[KEY_POPULAR] = p_channels;
}

void setGenres(FakeRest &p_rest, const QJsonArray &p_genres)
{
    p_rest.state()[KEY_GENRES] = p_genres;
}

void setGenreChannels(FakeRest &p_rest, int p_genreID, const QJsonArray &p_channels)
{
    putInObject(p_rest, KEY_GENRE_CHANNELS, QString::number(p_genreID), p_channels);
}

void setEpisodes(FakeRest &p_rest, const QString &p_collectionId, const QJsonArray &p_episodes)
{
    putInObject(p_rest, KEY_EPISODES, p_collectionId, p_episodes);
}

QJsonObject channel(int p_id, const QString &p_artBase)
{
    const QString id = QString::number(p_id);
    const QString art = p_artBase.isEmpty() ? QString() : p_artBase + QStringLiteral("/podcast/") + id;
    return QJsonObject{{"artistName", QStringLiteral("Host %1").arg(p_id)},
                       {"collectionName", QStringLiteral("Channel %1").arg(p_id)},
                       {"feedUrl", QStringLiteral("http://127.0.0.1/feed/%1.xml").arg(p_id)},
                       {"artworkUrl100", art.isEmpty() ? QString() : art + QStringLiteral("_100.png")},
                       {"artworkUrl600", art.isEmpty() ? QString() : art + QStringLiteral("_600.png")},
                       {"collectionViewUrl", QStringLiteral("http://127.0.0.1/view/%1").arg(p_id)},
                       {"collectionId", id},
                       {"isInit", false},
                       {"isSubScribe", false}};
}

QJsonArray channels(int p_first, int p_count, const QString &p_artBase)
{
    QJsonArray list;
    for (int i = 0; i < p_count; ++i)
        list.append(channel(p_first + i, p_artBase));
    return list;
}

QJsonObject genre(int p_genreID, const QString &p_name)
{
    return QJsonObject{{"genreID", p_genreID}, {"genreName", p_name}};
}

QJsonObject episode(int p_id, const QString &p_duration, const QString &p_releaseDate)
{
    return QJsonObject{{"collection_dt1_id", p_id},
                       {"duration", p_duration},
                       {"preview_title", QStringLiteral("Episode %1").arg(p_id)},
                       {"preview_url", QStringLiteral("http://127.0.0.1/audio/%1.mp3").arg(p_id)},
                       {"release_date", p_releaseDate}};
}

void installSample(FakeRest &p_rest, const QString &p_artBase)
{
    install(p_rest);
    // The sample names read like a catalogue, so the pages look as they will.
    const QStringList genreNames{"Arts", "Business", "Comedy", "Education", "Health & Fitness", "History",
                                 "Music", "News", "Science", "Society & Culture", "Sports", "Technology"};
    QJsonArray genreList;
    for (int g = 0; g < genreNames.size(); ++g) {
        genreList.append(genre(g + 1, genreNames.at(g)));
        setGenreChannels(p_rest, g + 1, channels(100 * (g + 1), 14 + g, p_artBase));
    }
    setGenres(p_rest, genreList);
    QJsonArray popularList = channels(1, 24, p_artBase);
    QJsonObject longName = popularList.at(0).toObject();
    longName["collectionName"] = QStringLiteral("The Morning Conversation About Everything Under the Sun");
    longName["artistName"] = QStringLiteral("A Host With A Rather Long Name");
    popularList[0] = longName;
    setPopular(p_rest, popularList);

    QJsonArray list;
    const QStringList durations{"3725", "00:12:34", "1865", "01:12:34", "59"};
    for (int e = 0; e < 12; ++e)
        list.append(episode(e + 1, durations.at(e % durations.size()), rssDate(QDate(2020, 12, 1).addDays(-7 * e))));
    for (const QJsonValue &c : popularList)
        setEpisodes(p_rest, c.toObject().value("collectionId").toString(), list);
    for (int g = 1; g <= genreNames.size(); ++g)
        for (int i = 0; i < 13 + g; ++i)
            setEpisodes(p_rest, QString::number(100 * g + i), list);
}

} // namespace FakeRestPodcast
