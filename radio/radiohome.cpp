/*
 * Shows the favourite channels and uses the grid itself as the sign of what is loaded: requestData
 * asks the server only when there are no tiles. Clearing the grid is therefore how the other
 * methods order a reload, either at once, as slot_clickedRefresh does, or at the next requestData.
 * Answers come to slot_responseHttp and become tiles if the guard still holds them current.
 */
#include "radio/radiohome.h"

#include "core/constants.h"
#include "core/dataradio.h"
#include "core/global.h"
#include "core/linker.h"
#include "radio/dialogeditradio.h"
#include "radio/radiochannelgrid.h"
#include "radio/radiopage.h"
#include "radio/radiorequests.h"
#include "radio/radiotopcontrol.h"
#include "widget/imagelabelradio.h"

#include <QVBoxLayout>

namespace {

const int HTTP_HOME_FAVORITES = 99;
const int HOME_CELL_MARGIN = 10;

} // namespace

RadioHome::RadioHome(QWidget *p_topParent, QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
    , grid(new RadioChannelGrid(0, HOME_CELL_MARGIN, this))
{
    RadioPage::fillWithGrid(this, grid, QMargins(23, 32, 18, 0), true);

    widget_topContrl = new RadioTopControl(p_topParent);
    connect(widget_topContrl, &RadioTopControl::signal_clickedRefresh, this, &RadioHome::slot_clickedRefresh);
    connect(widget_topContrl, &RadioTopControl::signal_clickedAddChannel, this, &RadioHome::slot_clickedAddChannel);

    connect(linker, &Linker::signal_changedRadioFavorChannel, this, &RadioHome::slot_changedFavorChannel);
}

void RadioHome::requestData()
{
    // A list that came back empty is asked for again on each call, as it looks the same as one not
    // yet loaded.
    if (!grid->isEmpty())
        return;
    grid->clear();
    if (global.device.getDeviceLirkToken().isEmpty())
        return;
    // Makes this request the current one, so a late answer to an earlier request cannot add the
    // same channels twice.
    grid->guard().begin();
    RadioRequests::send(this, HTTP_HOME_FAVORITES, RadioRequests::userChannels(RadioRequests::filterFavorites),
                        &grid->guard());
}

void RadioHome::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_HOME_FAVORITES && grid->guard().isCurrent(sender()))
        setResultChannelList(p_jsonObject);
}

void RadioHome::setResultChannelList(const QJsonObject &p_jsonObject)
{
    if (!RadioRequests::isChannelListAccepted(p_jsonObject))
        return;
    for (const QJsonValue &channel : RadioRequests::deviceChannelsOf(p_jsonObject))
        appendChannelTile(channel.toObject());
}

void RadioHome::appendChannelTile(const QJsonObject &p_channel)
{
    grid->append<ImageLabelRadio>(grid->makeRecord(p_channel, false), 0, false, this);
}

void RadioHome::slot_clickedHoverItem(QString p_code)
{
    QJsonObject data;
    if (grid->takeHoverData(sender(), p_code, RadioRequests::HoverPage::Favorites, data))
        emit linker->signal_clickedHoverItem(p_code, data);
}

void RadioHome::slot_changedFavorChannel(bool p_flagChangedInFavor)
{
    // A change made here has already taken its tile away.
    if (!p_flagChangedInFavor)
        grid->clear();
}

void RadioHome::slot_failedFavorChannel(bool p_flagChangedInFavor, QJsonObject p_fav)
{
    // Only changes made among the favourites are undone here; RadioCountry takes the others. The
    // message appears only when restoreFavorite returns true.
    if (p_flagChangedInFavor && grid->restoreFavorite(p_fav))
        RadioPage::toastFavoriteFailed(this);
}

void RadioHome::slot_clickedRefresh()
{
    // Has to come first, since requestData returns at once while there are tiles.
    grid->clear();
    requestData();
}

void RadioHome::slot_clickedAddChannel()
{
    RadioPage::runAddChannelDialog(this);
}

void RadioHome::showTopControl()
{
    widget_topContrl->placeAt(0);
    widget_topContrl->show();
}

void RadioHome::hideTopControl()
{
    widget_topContrl->hide();
}
