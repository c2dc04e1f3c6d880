/*
 * Gives the settings section two functions for each page it hosts from other sections: one makes
 * the page under a given parent, the other hands it a JSON object. Both work on plain QWidget
 * pointers, and the hand-over casts back to the page's class before the call. Two templates build
 * these functions for pages with an ordinary constructor and setData; pages that differ bring
 * their own lambdas.
 */
#include "home/settingpagesadapter.h"

#include "lirktube/lirktube_playlist.h"
#include "lirktube/lirktube_viewall.h"
#include "music/albumdetail.h"
#include "music/artistinfo.h"
#include "music/metainfo.h"
#include "music/musice_playlist.h"
#include "music/musiclist_group.h"
#include "setting/settinghostedpages.h"

namespace {

const int SETTING_LISTTYPE_MYPLAYLIST = 5;

template <class Page>
SettingHostedPages::Create plainPage()
{
    return [](QWidget *p_parent) -> QWidget * { return new Page(p_parent); };
}

template <class Page>
SettingHostedPages::HandOver setDataOf()
{
    // The cast gives null for a null pointer or a page of another class, and the data is then
    // dropped.
    return [](QWidget *p_page, const QJsonObject &p_data) {
        if (auto *page = qobject_cast<Page *>(p_page))
            page->setData(p_data);
    };
}

} // namespace

void SettingPagesAdapter::install()
{
    using Hosted = SettingHostedPages;
    // Album detail takes its data through setDataABSPage, so setDataOf does not fit it.
    Hosted::setPage(Hosted::AlbumDetailPage, plainPage<AlbumDetail>(), [](QWidget *p_page, const QJsonObject &p_data) {
        if (auto *page = qobject_cast<AlbumDetail *>(p_page))
            page->setDataABSPage(p_data);
    });
    Hosted::setPage(Hosted::MusicPlaylistPage, plainPage<Musice_playlist>(), setDataOf<Musice_playlist>());
    Hosted::setPage(Hosted::LirkTubePlaylistPage, plainPage<LirkTube_PlayList>(), setDataOf<LirkTube_PlayList>());
    Hosted::setPage(Hosted::MetaInfoPage, plainPage<MetaInfo>(), setDataOf<MetaInfo>());
    Hosted::setPage(Hosted::ArtistInfoPage, plainPage<ArtistInfo>(), setDataOf<ArtistInfo>());
    // The constructor needs a list type before the parent, which plainPage cannot pass. The JSON
    // is ignored: the hand-over only calls the page's slot.
    Hosted::setPage(
        Hosted::MyPlaylistsPage,
        [](QWidget *p_parent) -> QWidget * { return new MusicList_Group(SETTING_LISTTYPE_MYPLAYLIST, p_parent); },
        [](QWidget *p_page, const QJsonObject &) {
            if (auto *page = qobject_cast<MusicList_Group *>(p_page))
                page->slot_myPlaylistChanged();
        });
    Hosted::setPage(Hosted::LirkTubeViewAllPage, plainPage<LirkTube_ViewAll>(), setDataOf<LirkTube_ViewAll>());
}
