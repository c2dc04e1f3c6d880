#pragma once
// Section of main-menu code 1: the music library. Routes every page code of
// the section to its page, made on the first visit and kept in the page
// stack, and gives the section's top bar its title and sub-menus.
#include "core/abstractmaincontent.h"

#include <QJsonArray>
#include <QMap>
#include <QMutex>

class AlbumDetail;
class ArtistInfo;
class ComposerInfo;
class GenreInfo;
class MetaInfo;
class MusicAlbum;
class MusicCategory;
class MusicCollection;
class MusicFolder;
class MusicFolder_EditFavor;
class MusicHome;
class MusicList_CollectionTrack;
class MusicList_Group;
class MusicList_One;
class MusicSearch;
class Musice_playlist;

class MusicMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit MusicMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;

private slots:
    void slot_clickedViewAll(QString p_viewAllMode);
    void slot_clickedViewAllForSearch(QString p_text, QString p_viewAllMode);
    void slot_clickedFavoriteFolderEdit(QJsonArray p_jsonArrFavor);
    void slot_search(QString p_text);

private:
    // The section's bar: its title and the five sub-menus.
    QJsonObject sectionTitle() const;
    QJsonArray sectionSubMenus() const;
    // The section's title with another name, for pages without sub-menus.
    QJsonObject titleNamed(const QString &p_name) const;

    // Creates the page of a code when needed, sets the bar, hands the page
    // its data and shows it; false for a code that has no page.
    bool routeSectionPage(const QString &p_code, const QJsonObject &p_data);
    bool routeDetailPage(const QString &p_code, const QJsonObject &p_data);
    bool routeListPage(const QString &p_code, const QJsonObject &p_data);
    template <class Page, class HandOver>
    void showPage(Page *p_page, const QString &p_code, const QJsonObject &p_title, const QJsonArray &p_subMenus,
                  HandOver p_handOver);
    // A detail page that names itself on the top bar.
    template <class Page>
    void connectMenuName(Page *p_page);

    QMutex mutex_construct;
    MusicHome *musicHome = nullptr;
    MusicCategory *musicCategory = nullptr;
    MusicAlbum *musicAlbum = nullptr;
    MusicFolder *musicFolder = nullptr;
    MusicCollection *musicCollection = nullptr;
    MusicSearch *musicSearch = nullptr;
    AlbumDetail *albumDetail = nullptr;
    Musice_playlist *musicPlaylist = nullptr;
    ArtistInfo *artistInfo = nullptr;
    GenreInfo *genreInfo = nullptr;
    ComposerInfo *composerInfo = nullptr;
    MetaInfo *metaInfo = nullptr;
    MusicFolder_EditFavor *musicFolderEditFavor = nullptr;
    MusicList_CollectionTrack *musicListCollectionTrack = nullptr;
    MusicList_One *musicListSearchTrack = nullptr;
    QMap<QString, MusicList_Group *> map_listGroup; // one grid per view-all code
};
