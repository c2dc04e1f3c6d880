/*
 * Shows the catalogue channels that match a text, using two requests in a chain. The device's
 * favourites are asked for first and their URLs kept; their reply sets off the catalogue search,
 * whose channels become tiles marked against those URLs. Both requests carry the token of the
 * grid's guard, so a newer search makes the replies of an older one fall away. Presses on tiles
 * leave through the Linker, and a favourite change that failed is taken back in the grid.
 */
#include "radio/radiosearch.h"

#include "core/constants.h"
#include "core/dataradio.h"
#include "core/global.h"
#include "core/linker.h"
#include "radio/radiochannelgrid.h"
#include "radio/radiopage.h"
#include "radio/radiorequests.h"
#include "widget/flowlayout.h"
#include "widget/imagelabelradio.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const int HTTP_SEARCH_FAVORITES = 98;
const int HTTP_SEARCH_CHANNELS = 99;

} // namespace

RadioSearch::RadioSearch(QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
    , grid(new RadioChannelGrid(20, 0, this))
{
    grid->layout()->setContentsMargins(0, 0, 0, 10);
    scrollArea_grid = RadioPage::fillWithGrid(this, grid, QMargins(33, 42, 28, 0), false);
    // layout() exists only once fillWithGrid() has installed it, so this line has to follow that
    // call. The notice shares the page with the scroll area, and setResultSearch() shows one of
    // the two.
    layout()->addWidget(createNoResultWidget());
}

QWidget *RadioSearch::createNoResultWidget()
{
    auto *label = new QLabel(tr("No results found."));
    label->setStyleSheet(QStringLiteral("font-size:18px; color:#FFFFFF;"));
    label->setContentsMargins(0, 0, 0, 0);
    label->setAlignment(Qt::AlignCenter);
    widget_noResult = new QWidget();
    auto *vl_noResult = new QVBoxLayout(widget_noResult);
    vl_noResult->setAlignment(Qt::AlignCenter);
    vl_noResult->setContentsMargins(0, 0, 0, 0);
    vl_noResult->setSpacing(0);
    vl_noResult->addWidget(label);
    // Hidden explicitly, so that showing the page does not bring the notice up before a search has
    // been answered.
    widget_noResult->hide();
    return widget_noResult;
}

void RadioSearch::setSearchText(QString p_text)
{
    // Kept because the search request goes out only later, when the favourites reply has come.
    searchText = p_text;
    // The title changes even while the device is not connected; only the requests depend on that.
    // For jazz it begins with 'jazz' in single quotes.
    emit signal_changedMenuName(QStringLiteral("'") + p_text + QStringLiteral("' ") + tr("Search result"));
    requestFavoriteChannels();
}

void RadioSearch::requestFavoriteChannels()
{
    if (!global.flagConnected)
        return;
    favoriteUrls.clear();
    grid->clear();
    widget_noResult->hide();
    scrollArea_grid->show();
    // The new token must be current before send() tags the request with it; replies still on their
    // way from the previous search then fail isCurrent().
    grid->guard().begin();
    RadioRequests::send(this, HTTP_SEARCH_FAVORITES, RadioRequests::userChannels(RadioRequests::filterFavorites),
                        &grid->guard());
}

void RadioSearch::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    // Only the answers for the text searched last.
    if (!grid->guard().isCurrent(sender()))
        return;
    if (p_id == HTTP_SEARCH_CHANNELS) {
        setResultSearch(p_jsonObject);
    } else if (p_id == HTTP_SEARCH_FAVORITES) {
        setResultFavoriteChannels(p_jsonObject);
        // Sent even when the favourites were refused: favoriteUrls is then still empty from the
        // start of the search, and the channels simply come up unmarked. begin() is not called
        // again, so both steps share one token.
        RadioRequests::send(this, HTTP_SEARCH_CHANNELS, RadioRequests::searchChannels(searchText), &grid->guard());
    }
}

void RadioSearch::setResultFavoriteChannels(const QJsonObject &p_jsonObject)
{
    if (RadioRequests::isChannelListAccepted(p_jsonObject))
        favoriteUrls = RadioRequests::favoriteUrlsOf(p_jsonObject);
}

void RadioSearch::setResultSearch(const QJsonObject &p_jsonObject)
{
    if (RadioRequests::isCatalogueAccepted(p_jsonObject))
        for (const QJsonValue &channel : RadioRequests::searchChannelsOf(p_jsonObject))
            appendChannelTile(channel.toObject());
    // A refused reply adds no tile and therefore ends in the same notice as a search without
    // matches.
    widget_noResult->setVisible(grid->isEmpty());
    scrollArea_grid->setVisible(!grid->isEmpty());
}

void RadioSearch::appendChannelTile(const QJsonObject &p_channel)
{
    const QString url = p_channel.value(QLatin1String("radio_url")).toString();
    const int favorite = RadioRequests::isFavoriteUrl(url, favoriteUrls) ? 1 : 0;
    grid->append<ImageLabelRadio>(grid->makeRecord(p_channel, true, favorite), 0, true, this);
}

void RadioSearch::slot_clickedHoverItem(QString p_code)
{
    QJsonObject data;
    if (grid->takeHoverData(sender(), p_code, RadioRequests::HoverPage::Search, data))
        emit linker->signal_clickedHoverItem(p_code, data);
}

void RadioSearch::slot_failedFavorChannel(bool p_flagChangedInFavor, QJsonObject p_fav)
{
    // The mark is restored before the notice is considered, so a hidden page is corrected too,
    // just without a toast.
    if (!p_flagChangedInFavor && grid->restoreFavorite(p_fav))
        RadioPage::toastFavoriteFailed(this);
}
