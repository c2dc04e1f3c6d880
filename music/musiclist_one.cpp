#include "music/musiclist_one.h"

#include "music/musiclibraryquery.h"
#include "music/proc_musictrackactions.h"
#include "widget/customlistwidget.h"
#include "widget/viewportfiller.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

MusicList_One::MusicList_One(QWidget *parent)
    : QWidget(parent)
{
    setInit();

    auto *vl_list = new QVBoxLayout();
    vl_list->setSpacing(0);
    vl_list->setContentsMargins(33, 0, 28, 0);
    vl_list->addWidget(listWidget);

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setSpacing(0);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setAlignment(Qt::AlignTop);
    vl_page->addLayout(vl_list);
}

void MusicList_One::setInit()
{
    trackActions = new Proc_MusicTrackActions(Proc_MusicTrackActions::PlaylistStyle::List, this);
    // The rows: drawn by the shared file delegate, their buttons answered
    // by the shared track actions.
    listWidget = trackActions->createListWidget();
    new ViewportFiller(listWidget, [this] { setDataFromDB(); });
}

int MusicList_One::rowCount() const
{
    return trackActions->count();
}

void MusicList_One::setData(QString p_searchText)
{
    setContentsMargins(0, 10, 0, 0);
    restart(p_searchText);
}

void MusicList_One::setInitData()
{
    restart(QString());
}

void MusicList_One::restart(const QString &p_searchText)
{
    searchText = p_searchText;
    listWidget->verticalScrollBar()->setValue(0);
    // Replies and covers of the rows dropped here change nothing.
    trackActions->clear();
    setDataFromDB();
}

void MusicList_One::setDataFromDB()
{
    // A turn of the wheel while a page is read asks for nothing more.
    if (flagBusy)
        return;
    flagBusy = true;
    const QJsonArray rows = MusicLibraryQuery::searchTracks(this, searchText, TRACK_PAGE_SIZE, rowCount());
    for (const QJsonValue &row : rows)
        trackActions->append(row.toObject());
    flagBusy = false;
}

void MusicList_One::wheelEvent(QWheelEvent *event)
{
    // The list keeps the turns it can use; one that reaches the page is a
    // turn past the end of the list.
    if (event->angleDelta().y() < 0)
        setDataFromDB();
    event->accept();
}
