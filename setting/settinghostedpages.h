#pragma once
// The pages of other sections that the settings section shows (the music
// and LirkTube pages My page leads to). The
// section may not include them; the shell registers here how each is made
// and how it takes its message. Without a registration a plain empty page
// stands in.
#include <QJsonObject>

#include <functional>

class QWidget;

class SettingHostedPages {
public:
    enum Kind {
        AlbumDetailPage,    // an AbstractPage: takes the message, raises clickedSubTab
        MusicPlaylistPage,  // raises signal_changedMenuName(QString)
        LirkTubePlaylistPage,
        MetaInfoPage,
        ArtistInfoPage,
        MyPlaylistsPage,    // the member's playlists, reloaded on each visit
        LirkTubeViewAllPage,
        KindCount
    };

    using Create = std::function<QWidget *(QWidget *p_parent)>;
    using HandOver = std::function<void(QWidget *p_page, const QJsonObject &p_data)>;

    static void setPage(Kind p_kind, Create p_create, HandOver p_handOver);

    static QWidget *create(Kind p_kind, QWidget *p_parent = nullptr);
    // Gives the page its data: the whole message, or the object the
    // router picked from it.
    static void handOver(Kind p_kind, QWidget *p_page, const QJsonObject &p_data);

    SettingHostedPages() = delete;
};
