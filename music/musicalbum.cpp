#include "music/musicalbum.h"

#include "music/musiclibraryfilter.h"
#include "music/musiclibraryquery.h"
#include "widget/flowlayout.h"
#include "widget/framemusicalbum.h"
#include "widget/uiutil.h"
#include "widget/viewportfiller.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

MusicAlbum::MusicAlbum(QWidget *parent)
    : QWidget(parent)
{
    // The filter bar is built but not placed: the grid offers no filter yet.
    filter = new MusicLibraryFilter(this);
    connect(filter, &MusicLibraryFilter::signal_clickedBtnFilter, this, &MusicAlbum::slot_clickedBtnFilter);

    auto *container = new QWidget;
    container->setContentsMargins(33, 0, 5, 50);
    flowLayout = new FlowLayout(container, 0, 18, 20);

    scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    UiUtil::styleScrollBars(scrollArea);
    scrollArea->setWidget(container);
    // Made once the grid is in place, so it watches the grid grow.
    new ViewportFiller(scrollArea, [this] { setDataFromDB(); });

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setSpacing(0);
    vl_page->setAlignment(Qt::AlignTop);
    vl_page->addSpacing(20);
    vl_page->addWidget(filter->filterPanel());
    vl_page->addWidget(scrollArea);
}

void MusicAlbum::slot_clickedBtnFilter()
{
    filter->togglePanel();
}

int MusicAlbum::tileCount() const
{
    return flowLayout->count();
}

void MusicAlbum::setInitData()
{
    scrollArea->verticalScrollBar()->setValue(0);
    UiUtil::clearLayout(flowLayout);
    setDataFromDB();
}

void MusicAlbum::setDataFromDB()
{
    const QJsonArray rows = MusicLibraryQuery::select(
        this,
        QStringLiteral("SELECT album_info._id AS album_id, album_info.album, album_info.artist,"
                       " album_info.numsongs AS num_of_song, album_art._data AS album_art FROM album_info"
                       " LEFT OUTER JOIN album_art ON album_info._id = album_art.album_id"
                       " ORDER BY album LIMIT ? OFFSET ?"),
        {ALBUM_PAGE_SIZE, flowLayout->count()});
    for (const QJsonValue &row : rows) {
        // Built under the grid: a tile moved there afterwards would have its
        // whole tree styled again under the area's style sheet.
        auto *tile = new FrameMusicAlbum(flowLayout->parentWidget());
        tile->setData(row.toObject());
        tile->setHover();
        flowLayout->addWidget(tile);
    }
}

void MusicAlbum::wheelEvent(QWheelEvent *event)
{
    // The scroll area keeps the turns it can use; what reaches the page is
    // a turn past the grid's end.
    if (event->angleDelta().y() < 0)
        setDataFromDB();
    event->accept();
}
