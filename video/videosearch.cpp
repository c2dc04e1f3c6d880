/*
 * Searches the local library copy for albums and shows them as tiles, or a message when there are
 * none. setData() announces the heading, empties the grid, runs selectAlbums() with the stored
 * text and decides which of the two widgets is visible. The query opens a database connection of
 * its own for each search and removes it afterwards.
 */
#include "video/videosearch.h"

#include "core/sqlitehelper.h"
#include "widget/flowlayout.h"
#include "widget/frametilefiller.h"
#include "widget/framevideo.h"
#include "widget/uiutil.h"

#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const int VIDEO_SEARCH_LIMIT = 30;

} // namespace

VideoSearch::VideoSearch(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
}

void VideoSearch::setUIControl()
{
    auto *lb_noResult = new QLabel(tr("No results found"));
    lb_noResult->setStyleSheet(QStringLiteral("font-size:18px; color:#FFFFFF;"));
    lb_noResult->setContentsMargins(0, 0, 0, 0);
    lb_noResult->setAlignment(Qt::AlignCenter);
    widget_noResult = new QWidget();
    auto *vl_noResult = new QVBoxLayout(widget_noResult);
    vl_noResult->setAlignment(Qt::AlignCenter);
    vl_noResult->setContentsMargins(0, 0, 0, 0);
    vl_noResult->setSpacing(0);
    vl_noResult->addWidget(lb_noResult);
    // Hidden at the start, so that the message does not show before a search has been made.
    widget_noResult->hide();

    flowLayout = new FlowLayout(0, 0, 20);
    flowLayout->setContentsMargins(0, 0, 0, 10);
    auto *widget_tiles = new QWidget();
    widget_tiles->setContentsMargins(0, 0, 0, 0);
    widget_tiles->setLayout(flowLayout);

    scrollArea = new QScrollArea();
    scrollArea->setContentsMargins(0, 0, 0, 0);
    scrollArea->setWidget(widget_tiles);
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("border:0px;"));

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(20, 10, 18, 0);
    vl_total->addWidget(scrollArea);
    vl_total->addWidget(widget_noResult);
}

void VideoSearch::setData(QString text)
{
    searchText = text;
    emit signal_changedMenuName(QStringLiteral("'%1' ").arg(text) + tr("Search Result"));
    // Without this the new tiles would be added behind those of the previous search.
    UiUtil::clearLayout(flowLayout);

    const QJsonArray albums = selectAlbums();
    FrameTileFiller::fill<FrameVideo>(flowLayout, albums);
    // The message and the grid share one layout and take turns. A library that does not open or a
    // query that fails also gives an empty array, so it ends in the same message.
    widget_noResult->setVisible(albums.isEmpty());
    scrollArea->setVisible(!albums.isEmpty());
}

QJsonArray VideoSearch::selectAlbums() const
{
    QJsonArray albums;
    SqliteHelper helper;
    if (helper.addConnectionLirk().type() == QSqlError::NoError) {
        // DISTINCT folds the matches: an album with five matching videos gives one row. Sorting
        // comes before the limit, so the first 30 names are kept. The escape clause fills both
        // places marked %1, and the limit goes into %2.
        const QString sql = QStringLiteral("SELECT DISTINCT album FROM video WHERE album LIKE ?%1 OR title LIKE ?%1"
                                           " ORDER BY album LIMIT %2")
                                .arg(SqliteHelper::LIKE_ESCAPE)
                                .arg(VIDEO_SEARCH_LIMIT);
        const QString pattern = SqliteHelper::likePattern(searchText);
        QVariantList rows;
        // The pattern is passed twice because the statement has two placeholders, one for the
        // album and one for the title.
        if (helper.exec(sql, rows, {pattern, pattern})) {
            for (const QVariant &row : qAsConst(rows))
                albums.append(QJsonObject::fromVariantMap(row.toMap()));
        }
    }
    // Reached whether or not the connection opened or the query worked, so no named connection is
    // left behind by a search.
    SqliteHelper::removeConnection(helper.getConnectionName());
    return albums;
}

int VideoSearch::tileCount() const
{
    return flowLayout->count();
}
