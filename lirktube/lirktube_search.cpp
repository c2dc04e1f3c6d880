/*
 * Runs one video search at a time and shows its results as a growing grid of tiles. setSearchText
 * empties the grid, starts a new load with the guard and asks for the first page; a downward wheel
 * turn then asks for the next page within that same load. Each good reply leaves two page tokens
 * behind, and the next request is built from them together with the search text. The results area
 * and the notice for an empty result share the page, and the tile count after the first reply
 * decides which one is seen.
 */
#include "lirktube/lirktube_search.h"

#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "lirktube/lirktuberequests.h"
#include "lirktube/lirktubetiles.h"
#include "widget/flowlayout.h"
#include "widget/framelirktube.h"
#include "widget/uiutil.h"

#include <QJsonArray>
#include <QLabel>
#include <QLocale>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

LirkTube_Search::LirkTube_Search(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
}

void LirkTube_Search::setUIControl()
{
    // The layout has to sit on widget_tiles before setWidget below: a scroll area does not show
    // children whose layout is added afterwards.
    fl_tiles = new FlowLayout(0, 0, 0);
    auto *widget_tiles = new QWidget();
    widget_tiles->setContentsMargins(33, 20, 5, 0);
    widget_tiles->setLayout(fl_tiles);
    scrollArea = new QScrollArea();
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("border:0px;"));
    scrollArea->setWidget(widget_tiles);

    auto *label = new QLabel(tr("No results found."));
    label->setStyleSheet(QStringLiteral("font-size:18px; color:#FFFFFF;"));
    label->setContentsMargins(0, 0, 0, 0);
    label->setAlignment(Qt::AlignCenter);
    widget_noResults = new QWidget();
    auto *vl_none = new QVBoxLayout(widget_noResults);
    vl_none->setContentsMargins(0, 0, 0, 0);
    vl_none->setSpacing(0);
    vl_none->setAlignment(Qt::AlignCenter);
    vl_none->addWidget(label);
    // Hidden from the start, so that a page without a finished search does not claim that nothing
    // was found.
    widget_noResults->hide();

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->addWidget(scrollArea);
    vl_total->addWidget(widget_noResults);
}

void LirkTube_Search::setSearchText(QString p_text)
{
    searchText = p_text;
    nextPageUrl.clear();
    nextPageId.clear();
    // A reply dropped as stale never reaches applyNextPage, so the flag is cleared here; this also
    // reopens paging when the earlier search had run out of pages.
    flagLoading = false;
    scrollArea->verticalScrollBar()->setValue(0);
    emit signal_changedMenuName(QStringLiteral("'") + p_text + QStringLiteral("' ") + tr("Search result"));

    // begin() makes the tokens held by earlier requests stale, so a late page of the old search
    // cannot add tiles to the emptied grid.
    const StaleReplyGuard::Token token = searchGuard.begin();
    UiUtil::clearLayout(fl_tiles);
    widget_noResults->hide();
    scrollArea->show();
    LirkTubeRequests::send(this, LirkTubeRequests::videoSearch(HTTP_SEARCH, searchText),
                           [this, token](const HttpResult &p_result) {
                               if (searchGuard.isCurrent(token))
                                   applyFirstPage(p_result);
                           });
}

QString LirkTube_Search::durationText(int p_seconds)
{
    return p_seconds > 0 ? UiUtil::formatDurationShort(p_seconds) : QString();
}

QJsonObject LirkTube_Search::trackOf(const QJsonObject &p_result)
{
    // The channel id is the part after the last slash: "/channel/abc" gives "abc". Without a slash
    // lastIndexOf returns -1, so mid(0) keeps the whole text.
    const QString uploaderUrl = JsonUtil::getString(p_result, QStringLiteral("uploaderUrl"));
    // Going through QVariant accepts a count sent as a number or as text. A missing or negative
    // count becomes 0, and 1234567 is shown as "1,234,567" whatever the system's locale.
    const qint64 views = qMax<qint64>(0, p_result.value(QLatin1String("viewCount")).toVariant().toLongLong());
    return QJsonObject{
        {"title", JsonUtil::getString(p_result, QStringLiteral("name"))},
        {"hit", tr("views") + QStringLiteral(" %1").arg(QLocale(QLocale::English).toString(views))},
        {"img", JsonUtil::getString(p_result, QStringLiteral("thumbnailUrl"))},
        {"time", durationText(JsonUtil::getInt(p_result, QStringLiteral("duration"), 0))},
        {"url", JsonUtil::getString(p_result, QStringLiteral("url"))},
        {"channelId", uploaderUrl.mid(uploaderUrl.lastIndexOf(QLatin1Char('/')) + 1)},
        {"channelTitle", JsonUtil::getString(p_result, QStringLiteral("uploaderName"))},
    };
}

void LirkTube_Search::keepTokens(const QJsonObject &p_reply)
{
    // Both tokens are replaced together, since the next request sends them as a pair.
    nextPageUrl = JsonUtil::getString(p_reply, QStringLiteral("nextPageUrl"));
    nextPageId = JsonUtil::getString(p_reply, QStringLiteral("nextPageId"));
}

void LirkTube_Search::addTiles(const QJsonObject &p_reply)
{
    for (const QJsonValue &value : JsonUtil::getJsonArray(p_reply, QStringLiteral("info"))) {
        auto *tile = new FrameLirkTube(22, true, fl_tiles->parentWidget());
        tile->enableTrackInfoRequest();
        tile->setDataTrack(trackOf(value.toObject()));
        tile->setHover();
        tile->setCursor(Qt::PointingHandCursor);
        fl_tiles->addWidget(tile);
    }
}

void LirkTube_Search::applyFirstPage(const HttpResult &p_result)
{
    // A failed first page adds nothing to the grid emptied by setSearchText, so it ends in the
    // same notice as a search without results.
    if (p_result.ok) {
        keepTokens(p_result.json);
        addTiles(p_result.json);
    }
    showResultsOrNone();
}

void LirkTube_Search::applyNextPage(const HttpResult &p_result)
{
    // On failure the old tokens stay, and with the flag cleared below the next wheel turn asks for
    // the same page again.
    if (p_result.ok) {
        keepTokens(p_result.json);
        addTiles(p_result.json);
    }
    flagLoading = false;
}

void LirkTube_Search::showResultsOrNone()
{
    const bool flagNone = fl_tiles->count() == 0;
    widget_noResults->setVisible(flagNone);
    scrollArea->setVisible(!flagNone);
}

void LirkTube_Search::wheelEvent(QWheelEvent *p_event)
{
    // The scroll area inside gets the wheel first; a turn it leaves unhandled, as when it cannot
    // scroll further, arrives here. The flag keeps a fast series of turns from requesting one page
    // several times.
    if (p_event->angleDelta().y() < 0 && !flagLoading) {
        flagLoading = true;
        // Without both tokens there is no further page: the flag stays
        // set until the next search.
        const StaleReplyGuard::Token token = searchGuard.current();
        LirkTubeRequests::send(this, LirkTubeRequests::moreResults(HTTP_MORE, searchText, nextPageUrl, nextPageId),
                               [this, token](const HttpResult &p_result) {
                                   if (searchGuard.isCurrent(token))
                                       applyNextPage(p_result);
                               });
    }
    QWidget::wheelEvent(p_event);
}

int LirkTube_Search::tileCount() const
{
    return fl_tiles->count();
}

QList<QWidget *> LirkTube_Search::tiles() const
{
    return LirkTubeTiles::widgetsOf(fl_tiles);
}

bool LirkTube_Search::isShowingNoResults() const
{
    // isHidden() tells only whether the notice itself was hidden, so the answer is right even
    // while the whole page is not on screen.
    return !widget_noResults->isHidden();
}
