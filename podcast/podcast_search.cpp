/*
 * Runs one search at a time and shows either the tile grid or the notice in its place. setData()
 * stores the text, announces the new heading and calls requestSearch(), which resets the page and
 * starts a new token. slot_responseHttp() then decides from the number of tiles which of the two
 * widgets stays visible.
 */
#include "podcast/podcast_search.h"

#include "core/networkhttp.h"
#include "podcast/podcastapi.h"
#include "podcast/podcasttilegrid.h"

#include <QJsonArray>
#include <QLabel>
#include <QUrlQuery>
#include <QVBoxLayout>

Podcast_Search::Podcast_Search(QWidget *parent)
    : QWidget(parent)
{
    auto *lb_noResult = new QLabel(tr("No results were found for your search."));
    lb_noResult->setObjectName(QStringLiteral("lb_noResult"));
    lb_noResult->setStyleSheet(QStringLiteral("font-size:18px; color:#FFFFFF;"));
    lb_noResult->setContentsMargins(0, 0, 0, 0);
    lb_noResult->setAlignment(Qt::AlignCenter);

    widget_noResult = new QWidget();
    auto *vl_noResult = new QVBoxLayout(widget_noResult);
    vl_noResult->setContentsMargins(0, 0, 0, 0);
    vl_noResult->setSpacing(0);
    vl_noResult->setAlignment(Qt::AlignCenter);
    vl_noResult->addWidget(lb_noResult);
    widget_noResult->hide();

    grid = PodcastTileGrid::fillPage(this);
    // fillPage() has to come first, as layout() is the layout it put on this page.
    layout()->addWidget(widget_noResult);
}

int Podcast_Search::tileCount() const
{
    return grid->tileCount();
}

bool Podcast_Search::isNoResultShown() const
{
    // isHidden() looks at the notice's own state, so the result is right even while the page
    // itself is not on screen; isVisible() would be false then.
    return !widget_noResult->isHidden();
}

void Podcast_Search::setData(QString text)
{
    searchText = text;
    emit signal_changedMenuName(QStringLiteral("'%1' ").arg(text) + tr("Search Results"));
    requestSearch();
}

void Podcast_Search::requestSearch()
{
    grid->clear();
    widget_noResult->hide();
    grid->show();
    const auto token = guard.begin();
    // The parameters are already part of the address, hence the empty QUrlQuery. FullyEncoded
    // keeps a space in the term as %20, which the default form of toString() would decode.
    NetworkHttp::create(this, [this, token](const HttpResult &p_result) {
                           if (guard.isCurrent(token))
                               slot_responseHttp(p_result.id, p_result.json);
                       })
        ->request(HTTP_SEARCH, PodcastApi::searchUrl(searchText).toString(QUrl::FullyEncoded), QUrlQuery(), true,
                  false);
}

void Podcast_Search::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id != HTTP_SEARCH)
        return;
    if (p_jsonObject.value(QLatin1String("flagOk")).toBool() && p_jsonObject.contains(QLatin1String("results")))
        grid->addChannels(p_jsonObject.value(QLatin1String("results")).toArray());
    // Counting tiles instead of results lets a failed answer, which adds none, end in the same
    // notice as an empty one.
    const bool flagEmpty = grid->tileCount() == 0;
    widget_noResult->setVisible(flagEmpty);
    grid->setVisible(!flagEmpty);
}
