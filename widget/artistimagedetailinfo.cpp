/*
 * Fills the shared detail header with an artist of Bugs, Qobuz or TIDAL. The setData methods
 * prepare the description row and then call showArtist, which hides the parts an artist does not
 * use. For Qobuz and TIDAL the row stays open and empty until setBioText fills or hides it.
 */
#include "widget/artistimagedetailinfo.h"

#include "service/records/bugs/artistitemdata.h"
#include "service/records/qobuz/artistitemdata.h"
#include "service/records/tidal/artistitemdata.h"
#include "widget/elidedlabel.h"
#include "widget/outsidetext.h"

#include <QLabel>
#include <QPushButton>

ArtistImageDetailInfo::ArtistImageDetailInfo(QWidget *parent)
    : AbstractImageDetailInfo(parent)
{
    // A radius of 150 is half of 300, which makes the square picture a circle.
    setImageSizeRadius(300, 300, 150);
}

void ArtistImageDetailInfo::initView()
{
    AbstractImageDetailInfo::initView();
    bioText.clear();
}

void ArtistImageDetailInfo::initView_forBugs()
{
    initView();
    btn_addCollect->hide();
}

void ArtistImageDetailInfo::showArtist(const QString &p_image, const QString &p_name, const QVariant &p_id)
{
    lb_artist->hide();
    lb_owner->hide();
    btn_addCollect->hide();
    btn_more->hide();
    setImage(p_image);
    OutsideText::setLabel(lb_title, p_name);
    widget_spacer->setFixedHeight(20);
    itemId = p_id;
}

void ArtistImageDetailInfo::showServiceArtist(const QString &p_image, const QString &p_name, int p_id)
{
    lb_description->show();
    lb_description->setText(QString());
    lb_description->setFixedHeight(66);
    showArtist(p_image, p_name, p_id);
    // Clears the heart a former artist may have left; the Bugs path sets it from the artist's own
    // flag instead.
    setFavorite(false);
}

void ArtistImageDetailInfo::setData_fromBugsData(const bugs::ArtistItemData &p_data)
{
    lb_description->hide();
    lb_description->setText(QString());
    showArtist(p_data.image, p_data.artist_nm, p_data.artist_id);
    setFavorite(p_data.likes_yn);
}

void ArtistImageDetailInfo::setData_fromQobuzData(const qobuz::ArtistItemData &p_data)
{
    showServiceArtist(p_data.image_medium, p_data.name, p_data.id);
}

void ArtistImageDetailInfo::setData_fromTidalData(const tidal::ArtistItemData &p_data)
{
    showServiceArtist(p_data.image, p_data.name, p_data.id);
}

void ArtistImageDetailInfo::setBioText(const QString &p_text)
{
    // Tags go before the test for emptiness, so a text made of tags alone also hides the row.
    bioText = stripHtmlTags(p_text);
    if (bioText.isEmpty()) {
        lb_description->hide();
        return;
    }
    lb_description->show();
    setDescription(bioText);
}
