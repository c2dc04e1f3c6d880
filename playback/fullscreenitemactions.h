#pragma once
// The full-screen page's actions that go to the sections beside it: the
// item's more menu (the option popup of a library track, the item menu of a
// TIDAL, Qobuz or Bugs item and the pages it opens) and adding the item to
// a collection (a LirkTube or TIDAL playlist). Popups, dialogs and toasts
// open over the page.
#include "playback/fullscreenitem.h"

#include <QJsonObject>
#include <QObject>

#include <memory>

class QWidget;

class FullScreenItemActions : public QObject
{
    Q_OBJECT
public:
    explicit FullScreenItemActions(QWidget *p_page);
    ~FullScreenItemActions() override;

    void setItem(const FullScreenItem &p_item) { m_item = p_item; }

    void showMore();
    // A choice of the item menu: only the artist and album pages act.
    void menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_section);
    void addToCollection();
    void addToTidalPlaylist(const QString &p_playlistUuid, int p_trackId);
    // Tells over the page whether TIDAL took the track.
    void tidalPlaylistDone(bool p_flagSuccess);
    void tubePlaylistClicked(int p_playlistno);
    void tubePlaylistNamed(const QString &p_name);

signals:
    void signal_mustChangeMainMenuAndMovePage(int p_mainMenuCode, QJsonObject p_data);

private:
    void showMusicMore();
    void showServiceMenu(FullScreenServices::Service p_service);
    FullScreenServices::TubeAdder *tubeAdder();

    QWidget *m_page = nullptr;
    FullScreenItem m_item;
    QString m_tubePlayUrl; // the video the LirkTube chooser was opened for
    std::unique_ptr<FullScreenServices::TubeAdder> m_tubeAdder;
};
