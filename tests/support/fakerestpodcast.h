#pragma once
// The podcast routes of the fake REST catalogue (FakeRest):
//   "IF_LIRKPODCAST_007" {"countryID", "lirkToken"}: the popular channels,
//   "IF_LIRKPODCAST_001" {"countryID", "lirkToken"}: the genres,
//   "IF_LIRKPODCAST_002" {"genreID", "lirkToken"}: the channels of a genre,
//   "IF_LIRKPODCAST_004" {"collectID", "lirkToken"}: a channel's episodes.
// Each answers {"status": {"resultCd": "SUCCESS"}, "data": [...]} from the
// state; an unknown genre or channel gives an empty "data".
//
// State keys: "podcastPopular" [channels], "podcastGenres" [{"genreID",
// "genreName"}], "podcastGenreChannels" {genreID: [channels]},
// "podcastEpisodes" {collectionId: [episodes]}.
#include "fakerest.h"

#include <QDate>
#include <QJsonArray>

namespace FakeRestPodcast {

const QString popular = QStringLiteral("IF_LIRKPODCAST_007");
const QString genres = QStringLiteral("IF_LIRKPODCAST_001");
const QString genreChannels = QStringLiteral("IF_LIRKPODCAST_002");
const QString episodes = QStringLiteral("IF_LIRKPODCAST_004");

void install(FakeRest &p_rest);

void setPopular(FakeRest &p_rest, const QJsonArray &p_channels);
QJsonArray popularOf(FakeRest &p_rest);
void setGenres(FakeRest &p_rest, const QJsonArray &p_genres);
void setGenreChannels(FakeRest &p_rest, int p_genreID, const QJsonArray &p_channels);
void setEpisodes(FakeRest &p_rest, const QString &p_collectionId, const QJsonArray &p_episodes);

// A channel object as the catalogue sends it; its artwork below p_artBase
// ("<p_artBase>/podcast/<id>_600.png") when given.
QJsonObject channel(int p_id, const QString &p_artBase = QString());
QJsonArray channels(int p_first, int p_count, const QString &p_artBase = QString());
QJsonObject genre(int p_genreID, const QString &p_name);
// An episode: "collection_dt1_id", "duration", "preview_title", "preview_url", "release_date".
QJsonObject episode(int p_id, const QString &p_duration, const QString &p_releaseDate);
// The feed's date form: "Tue, 01 Dec 2020 10:00:00 +0000".
QString rssDate(const QDate &p_date);

// Sample data for hand runs, once the server listens: popular channels,
// twelve genres with channels, episodes for every channel, and each
// channel's artwork ("/podcast/<id>_100.png", "_600.png") on the same server.
void installSample(FakeRest &p_rest);
// Channels for the fake iTunes search, their artwork below p_artBase.
QJsonArray searchSample(const QString &p_artBase);
// A drawn square picture of p_size pixels for channel p_id, as PNG bytes.
QByteArray artworkPng(int p_id, int p_size);

} // namespace FakeRestPodcast
