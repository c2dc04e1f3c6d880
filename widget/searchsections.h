#pragma once
// The five sections of a service's search page, top down: a track list
// under its title, then tile rows of artists, albums, playlists (Bugs:
// music-PD albums) and music videos. Each title carries "View All"; its
// button id is the section's, so one table of page codes serves the
// buttons. Built by AbstractCommonSubWidget::addSearchSections.
#include <QJsonObject>
#include <QString>
#include <QStringList>

class QHBoxLayout;
class QListWidget;

namespace common {

struct SearchSections {
    // Section ids, also the ids of the "View All" buttons.
    enum Section {
        Tracks = 1,
        Artists = 2,
        Albums = 3,
        Playlists = 4,
        Videos = 5,
    };

    // The (translated) titles, and the text of the side buttons.
    struct Titles {
        QString tracks;
        QString artists;
        QString albums;
        QString playlists;
        QString videos;
        QString viewAll;
    };

    // Empties the track list and the four tile rows.
    void clear() const;

    // The page a "View All" button opens for p_word: the search word with
    // the page code of that section (p_pageCodes in section order, Tracks
    // first); empty for an id without one.
    static QJsonObject viewAllPage(const QString &p_word, int p_btnId, const QStringList &p_pageCodes);

    QListWidget *tracks = nullptr;
    QHBoxLayout *artists = nullptr;
    QHBoxLayout *albums = nullptr;
    QHBoxLayout *playlists = nullptr;
    QHBoxLayout *videos = nullptr;
};

} // namespace common
