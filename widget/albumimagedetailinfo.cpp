/*
 * Fills the shared detail header with an album of Bugs, Qobuz or TIDAL. Each setData method passes
 * cover, texts and id to showAlbum and then settles the heart. Bugs albums bring their own like
 * flag, while the other two look their id up among the stored favourites.
 */
#include "widget/albumimagedetailinfo.h"

#include "service/records/bugs/albumitemdata.h"
#include "service/records/qobuz/albumitemdata.h"
#include "service/records/tidal/albumitemdata.h"
#include "widget/outsidetext.h"

#include <QLabel>
#include <QPushButton>

AlbumImageDetailInfo::AlbumImageDetailInfo(QWidget *parent)
    : AbstractImageDetailInfo(parent)
{
    setImageSizeRadius(300, 300, 4);
}

void AlbumImageDetailInfo::initView()
{
    AbstractImageDetailInfo::initView();
    setMyData(false);
}

void AlbumImageDetailInfo::initView_forBugs()
{
    AbstractImageDetailInfo::initView();
    btn_addCollect->hide();
}

// The collection button is the reverse of ownership: it shows only for an album that is not the
// user's.
void AlbumImageDetailInfo::setMyData(bool p_flagMine)
{
    AbstractImageDetailInfo::setMyData(p_flagMine);
    btn_addCollect->setVisible(!p_flagMine);
}

void AlbumImageDetailInfo::showAlbum(const QString &p_image, const QString &p_title, const QStringList &p_artists,
                                     const QVariant &p_id)
{
    lb_artist->show();
    lb_owner->hide();
    setImage(p_image);
    OutsideText::setLabel(lb_title, p_title);
    OutsideText::setLabel(lb_artist, p_artists.join(QLatin1Char(',')));
    widget_spacer->setFixedHeight(70);
    itemId = p_id;
}

// Must follow showAlbum, because the lookup uses the itemId set there. Passing flagMyData again
// brings the collection button back in line with it.
void AlbumImageDetailInfo::applyStoredFavorites()
{
    setFavorite(favoriteIdsContainItem());
    setMyData(flagMyData);
}

void AlbumImageDetailInfo::setData_fromBugsData(const bugs::AlbumItemData &p_data)
{
    showAlbum(p_data.album_image, p_data.title, p_data.list_artist_nm, p_data.album_id);
    setFavorite(p_data.likes_yn);
    btn_addCollect->hide();
}

void AlbumImageDetailInfo::setData_fromQobuzData(const qobuz::AlbumItemData &p_data)
{
    showAlbum(p_data.image_large, p_data.title, p_data.list_artist_name, p_data.id);
    applyStoredFavorites();
}

void AlbumImageDetailInfo::setData_fromTidalData(const tidal::AlbumItemData &p_data)
{
    showAlbum(p_data.image, p_data.title, p_data.list_artist_name, p_data.id);
    applyStoredFavorites();
}
