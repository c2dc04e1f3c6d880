/*
 * Serves podcast lists out of the JSON state of a FakeRest, and makes the sample channels,
 * episodes and pictures for it. The setters write the state and the handlers from
 * answerFromState() read it at each request, so data can be set before or after install(). Lists
 * that depend on a genre or channel sit in an object keyed by the id as text, which setters and
 * handlers must spell alike. installSample() uses all of this and adds artwork routes to the same
 * server.
 */
#include "fakerestpodcast.h"

#include "fakepng.h"

#include <QDate>
#include <QImage>
#include <QLinearGradient>
#include <QLocale>
#include <QPainter>

namespace {

const QString KEY_POPULAR = "podcastPopular";
const QString KEY_GENRES = "podcastGenres";
const QString KEY_GENRE_CHANNELS = "podcastGenreChannels";
const QString KEY_REST_EPISODES = "podcastEpisodes";

// toObject() gives a copy, so the changed object has to be written back. A missing key starts as
// an empty object; a name already there gets its list replaced, and the others stay.
void putInObject(FakeRest &p_rest, const QString &p_key, const QString &p_name, const QJsonArray &p_value)
{
    QJsonObject all = p_rest.state().value(p_key).toObject();
    all.insert(p_name, p_value);
    p_rest.state()[p_key] = all;
}

// The handler keeps a reference to p_rest, which must outlive the route, and copies of the two
// keys. An empty p_bodyKey means the state holds one plain list.
FakeHttpServer::Handler answerFromState(FakeRest &p_rest, const QString &p_key, const QString &p_bodyKey)
{
    return [&p_rest, p_key, p_bodyKey](const FakeHttpServer::Request &p_request) {
        const QJsonValue stored = p_rest.state().value(p_key);
        if (p_bodyKey.isEmpty())
            return FakeRest::answer(stored.toArray());
        const QJsonValue key = p_request.json().value(p_bodyKey);
        // Names in a JSON object are text, so a number is converted: 3 and "3" find the same list.
        // A request without the key looks for "0" and gets an empty list unless one is stored
        // there.
        const QString name = key.isString() ? key.toString() : QString::number(key.toInt());
        return FakeRest::answer(stored.toObject().value(name).toArray());
    };
}

} // namespace

namespace FakeRestPodcast {

QString rssDate(const QDate &p_date)
{
    // The English locale keeps day and month names the same whatever the machine's language.
    return QLocale(QLocale::English).toString(p_date, QStringLiteral("ddd, dd MMM yyyy")) + QStringLiteral(" 10:00:00 +0000");
}

void install(FakeRest &p_rest)
{
    p_rest.route(popular, answerFromState(p_rest, KEY_POPULAR, QString()));
    p_rest.route(genres, answerFromState(p_rest, KEY_GENRES, QString()));
    p_rest.route(genreChannels, answerFromState(p_rest, KEY_GENRE_CHANNELS, QStringLiteral("genreID")));
    p_rest.route(episodes, answerFromState(p_rest, KEY_REST_EPISODES, QStringLiteral("collectID")));
}

void setPopular(FakeRest &p_rest, const QJsonArray &p_channels)
{
    p_rest.state()[KEY_POPULAR] = p_channels;
}

// Returns a copy; a change takes effect only when handed to setPopular().
QJsonArray popularOf(FakeRest &p_rest)
{
    return p_rest.state().value(KEY_POPULAR).toArray();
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
    putInObject(p_rest, KEY_REST_EPISODES, p_collectionId, p_episodes);
}

// The id is stored as text, and serveArtwork() and installSample() read it that way. Without
// p_artBase both artwork fields are empty strings. Otherwise channel 7 gets "/podcast/7_100.png"
// and "/podcast/7_600.png" below the base, the paths serveArtwork() routes.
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

// Sizes and positions are fractions of p_size, so the 100 and 600 pixel pictures of a channel show
// the same drawing. Drawing text needs a running QGuiApplication.
QByteArray artworkPng(int p_id, int p_size)
{
    QImage image(p_size, p_size, QImage::Format_RGB32);
    // Steps of 47 degrees keep neighbouring ids apart in colour: id 7 gives 329, id 8 gives 376 %
    // 360 = 16. Ids must not be negative, as a hue can't be.
    const QColor ground = QColor::fromHsv((p_id * 47) % 360, 150, 170);
    QLinearGradient gradient(0, 0, p_size, p_size);
    gradient.setColorAt(0, ground.lighter(130));
    gradient.setColorAt(1, ground.darker(160));
    QPainter painter(&image);
    // A new QImage holds undefined pixels, so the fill has to cover the whole square before
    // anything else is drawn.
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 200), p_size / 40.0));
    painter.drawEllipse(QRectF(p_size * 0.3, p_size * 0.18, p_size * 0.4, p_size * 0.4));
    painter.drawLine(QPointF(p_size * 0.5, p_size * 0.58), QPointF(p_size * 0.5, p_size * 0.72));
    QFont font;
    // 100 pixels give a font of 12 and 600 one of 75. Below 8 the division gives 0, which is no
    // valid font size.
    font.setPixelSize(p_size / 8);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(0, p_size * 0.74, p_size, p_size * 0.2), Qt::AlignCenter, QString::number(p_id));
    // The painter has to let go of the image before it is encoded.
    painter.end();
    return FakePng::encoded(image);
}

namespace {

void serveArtwork(FakeHttpServer &p_server, const QJsonArray &p_channels)
{
    for (const QJsonValue &value : p_channels) {
        const int id = value.toObject().value("collectionId").toString().toInt();
        // Pictures are drawn when asked for, not here, so hundreds of channels cost nothing at the
        // start. The lambda copies id and size because it outlives the loop.
        for (int size : {100, 600})
            p_server.route(QStringLiteral("/podcast/%1_%2.png").arg(id).arg(size), [id, size](const FakeHttpServer::Request &) {
                return FakeHttpServer::Reply::bytes(artworkPng(id, size), "image/png");
            });
    }
}

// Renames channels from the front until either list runs out; the rest keep "Channel <id>". Hosts
// repeat in turn, so with six of them the seventh channel gets the first again. p_hosts must not
// be empty when there is something to rename, because of the modulo.
QJsonArray named(QJsonArray p_channels, const QStringList &p_names, const QStringList &p_hosts)
{
    for (int i = 0; i < p_channels.size() && i < p_names.size(); ++i) {
        QJsonObject channel = p_channels.at(i).toObject();
        channel["collectionName"] = p_names.at(i);
        channel["artistName"] = p_hosts.at(i % p_hosts.size());
        // at() gave a copy, so the changed channel is put back into the array.
        p_channels[i] = channel;
    }
    return p_channels;
}

const QStringList SAMPLE_HOSTS{"Morning Desk", "Mina Park", "The Radio Collective", "Jon Ellery & Friends",
                               "City Public Media", "Studio Lumen"};

} // namespace

// Ids 900 to 907 also occur in the ninth sample genre, under other names; both uses share episodes
// and artwork.
QJsonArray searchSample(const QString &p_artBase)
{
    return named(channels(900, 8, p_artBase),
                 {"Daily Tech Talk", "Tech Weekly", "Talking History", "Science Talk", "Small Talk Big Ideas",
                  "Late Night Talk", "Talk of the Town", "The Tech Show"},
                 SAMPLE_HOSTS);
}

void installSample(FakeRest &p_rest)
{
    install(p_rest);
    const QString artBase = p_rest.server().baseUrl();
    // The sample names read like a catalogue, so the pages look as they will.
    const QStringList genreNames{"Arts", "Business", "Comedy", "Education", "Health & Fitness", "History",
                                 "Music", "News", "Science", "Society & Culture", "Sports", "Technology"};
    // Collects the channels of the genres, the popular list and the search, so that each gets
    // episodes and artwork below.
    QJsonArray all;
    QJsonArray genreList;
    for (int g = 0; g < genreNames.size(); ++g) {
        genreList.append(genre(g + 1, genreNames.at(g)));
        // Genre 1 gets ids 100 to 113 and genre 12 gets 1200 to 1224. Ranges start 100 apart and
        // hold at most 25, so genres don't share ids, and the popular channels stay below 100.
        const QJsonArray inGenre = channels(100 * (g + 1), 14 + g, artBase);
        setGenreChannels(p_rest, g + 1, inGenre);
        for (const QJsonValue &c : inGenre)
            all.append(c);
    }
    setGenres(p_rest, genreList);
    const QJsonArray popularList =
        named(channels(1, 24, artBase),
              {"The Morning Conversation About Everything Under the Sun", "Deep Dive Daily", "Weekend Stories",
               "Coffee & Code", "The History Hour", "Laugh Track", "Market Minute", "Field Notes",
               "Night Owl Radio", "Slow Science"},
              SAMPLE_HOSTS);
    setPopular(p_rest, popularList);
    for (const QJsonValue &c : popularList)
        all.append(c);
    for (const QJsonValue &c : searchSample(artBase))
        all.append(c);

    QJsonArray list;
    const QStringList durations{"3725", "00:12:34", "1865", "01:12:34", "59"};
    // Twelve episodes a week apart, newest first: from 1 December 2020 back to 15 September. The
    // five durations repeat, so the sixth episode has the first one's, and pages meet both plain
    // numbers and clock forms.
    for (int e = 0; e < 12; ++e)
        list.append(episode(e + 1, durations.at(e % durations.size()), rssDate(QDate(2020, 12, 1).addDays(-7 * e))));
    // Every channel gets the same episodes, so episode ids are not unique across channels.
    for (const QJsonValue &c : all)
        setEpisodes(p_rest, c.toObject().value("collectionId").toString(), list);
    serveArtwork(p_rest.server(), all);
}

} // namespace FakeRestPodcast
