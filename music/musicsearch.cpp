/*
 * Builds the result page once in the constructor and refills it on each setSearchText(). A refill
 * queries the library for tracks, albums and artists in turn, hides a section that got no rows,
 * and swaps the scroll area for the no-results widget when the three are empty together. Track
 * rows go through Proc_MusicTrackActions, which must exist before the widgets are built because it
 * takes charge of the list; albums and artists are tiles made by one template. The last text is
 * kept so that a "View All" click can send it with the mode stored on its button.
 */
#include "music/musicsearch.h"

#include "core/constants.h"
#include "music/musiclibraryquery.h"
#include "music/proc_musictrackactions.h"
#include "widget/frameartist.h"
#include "widget/framerecentadd.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QVBoxLayout>

namespace {

const QString SEARCH_TRACK_TITLE_STYLE = QStringLiteral("font-size:20px;color:#FFFFFF;margin-left:5px;");
const QString SEARCH_TILE_TITLE_STYLE = QStringLiteral("font-size:20px;color:#FFFFFF;margin-left:10px;");

// Installs a column as the layout of p_widget. A widget holds one layout at a time, so call this
// once per widget; QMargins() stands for four zeros.
QVBoxLayout *searchColumn(QWidget *p_widget, const QMargins &p_margins)
{
    auto *column = new QVBoxLayout(p_widget);
    column->setContentsMargins(p_margins);
    column->setSpacing(0);
    return column;
}

} // namespace

MusicSearch::MusicSearch(QWidget *parent)
    : QWidget(parent)
{
    trackActions = new Proc_MusicTrackActions(Proc_MusicTrackActions::PlaylistStyle::List, this);
    setUIControl();
}

void MusicSearch::setUIControl()
{
    auto *content = new QWidget;
    content->setContentsMargins(22, 0, 0, 22);
    QVBoxLayout *vl_content = searchColumn(content, QMargins());
    vl_content->setAlignment(Qt::AlignTop);
    vl_content->addWidget(createTrackSection());
    widget_albums = createTileSection(tr("album"), PAGECODE_M_VA_SEARCHALBUM, 300, QMargins(10, 10, 0, 0), &hl_albums);
    widget_albums->setObjectName(QStringLiteral("widget_albums"));
    vl_content->addWidget(widget_albums);
    widget_artists = createTileSection(tr("artist"), PAGECODE_M_VA_SEARCHARTIST, 290, QMargins(10, 0, 0, 0),
                                       &hl_artists);
    widget_artists->setObjectName(QStringLiteral("widget_artists"));
    // These 15 pixels come out of the section's fixed height: 290 less 15 above and the layout's 5
    // below leaves 270 for the title row and the tiles.
    widget_artists->setContentsMargins(0, 15, 0, 0);
    vl_content->addWidget(widget_artists);

    scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("scrollArea_search"));
    scrollArea->setWidget(content);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("border:0px;"));

    // Both widgets share the page's column; setSearchText() shows one and hides the other.
    widget_noResults = createNoResults();
    widget_noResults->hide();

    QVBoxLayout *vl_page = searchColumn(this, QMargins());
    vl_page->addWidget(scrollArea);
    vl_page->addWidget(widget_noResults);
}

QWidget *MusicSearch::createTitleRow(const QString &p_title, const QString &p_titleStyle,
                                     const QString &p_viewAllMode, const QMargins &p_margins)
{
    auto *label = new QLabel(p_title);
    label->setStyleSheet(p_titleStyle);
    auto *button = new QPushButton(tr("View All"));
    button->setObjectName(QStringLiteral("btn_viewAll"));
    // The mode travels as a dynamic property of the button, so one slot serves the three sections;
    // slot_clickedViewAll() reads it back under the same key.
    button->setProperty(KEY_VIEWALL_MODE.toUtf8().constData(), p_viewAllMode);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton{background:transparent;color:#CCCCCC;font-size:20px;}"
                                         "QPushButton:hover{color:#B18658;}"));
    connect(button, &QPushButton::clicked, this, &MusicSearch::slot_clickedViewAll);
    QWidget *row = UiUtil::createTitleRow(label, button, p_margins);
    row->layout()->setSpacing(0);
    return row;
}

QWidget *MusicSearch::createTrackSection()
{
    list_tracks = new QListWidget;
    list_tracks->setObjectName(QStringLiteral("list_tracks"));
    list_tracks->setCursor(Qt::PointingHandCursor);
    list_tracks->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_tracks->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_tracks->setStyleSheet(QStringLiteral("border:none;"));
    // Room for a full result, 5 rows of 70 = 350 pixels, until setTrackDataFromDB() fits the
    // height to the rows found.
    list_tracks->setFixedHeight(TRACK_MAX * TRACK_ROW_HEIGHT);
    trackActions->setListWidget(list_tracks);

    QWidget *titleRow = createTitleRow(tr("track"), SEARCH_TRACK_TITLE_STYLE, PAGECODE_M_VA_SEARCHTRACK, QMargins());
    titleRow->setFixedHeight(22);

    widget_tracks = new QWidget;
    widget_tracks->setObjectName(QStringLiteral("widget_tracks"));
    widget_tracks->setContentsMargins(0, 10, 0, 30);
    QVBoxLayout *vl_tracks = searchColumn(widget_tracks, QMargins(10, 0, 28, 0));
    vl_tracks->setAlignment(Qt::AlignTop);
    vl_tracks->addWidget(titleRow);
    vl_tracks->addSpacing(5);
    vl_tracks->addWidget(list_tracks);
    return widget_tracks;
}

// Hands the tile layout back through p_tiles, so that a later search can refill the row without
// rebuilding the section.
QWidget *MusicSearch::createTileSection(const QString &p_title, const QString &p_viewAllMode, int p_height,
                                        const QMargins &p_tileMargins, QHBoxLayout **p_tiles)
{
    auto *tiles = new QWidget;
    *p_tiles = new QHBoxLayout(tiles);
    (*p_tiles)->setSpacing(20);
    (*p_tiles)->setContentsMargins(p_tileMargins);
    (*p_tiles)->setSizeConstraint(QLayout::SetFixedSize);

    auto *area = new QScrollArea;
    area->setContentsMargins(0, 0, 0, 0);
    area->setWidget(tiles);
    // The tile widget keeps the size its layout asks for instead of being fitted to the viewport,
    // so a long row grows wider than the section and can be dragged.
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setStyleSheet(QStringLiteral("margin-bottom:0px;"));
    // No scroll bar: the row is dragged sideways with the left button.
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);

    auto *section = new QWidget;
    section->setFixedHeight(p_height);
    section->setStyleSheet(QStringLiteral("border:0px;"));
    QVBoxLayout *vl_section = searchColumn(section, QMargins(0, 0, 0, 5));
    vl_section->addWidget(createTitleRow(p_title, SEARCH_TILE_TITLE_STYLE, p_viewAllMode, QMargins(0, 0, 28, 0)));
    vl_section->addWidget(area);
    return section;
}

QWidget *MusicSearch::createNoResults()
{
    auto *label = new QLabel(tr("No results were found for your search."));
    label->setStyleSheet(QStringLiteral("font-size:18px; color:#FFFFFF;"));
    label->setContentsMargins(0, 0, 0, 0);
    label->setAlignment(Qt::AlignCenter);
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("widget_noResults"));
    QVBoxLayout *vl_noResults = searchColumn(widget, QMargins());
    vl_noResults->setAlignment(Qt::AlignCenter);
    vl_noResults->addWidget(label, 0, Qt::AlignCenter);
    return widget;
}

// For the text abba the menu name becomes 'abba' Search Results, announced before the queries run.
// An empty text is not turned away here.
void MusicSearch::setSearchText(QString p_text)
{
    searchText = p_text;
    emit signal_changedMenuName(QStringLiteral("'") + p_text + QStringLiteral("' ") + tr("Search Results"));

    setTrackDataFromDB();
    setTileDataFromDB<FrameRecentAdd>(hl_albums, widget_albums,
                                      MusicLibraryQuery::searchAlbums(this, searchText, ALBUM_MAX));
    setTileDataFromDB<FrameArtist>(hl_artists, widget_artists,
                                   MusicLibraryQuery::searchArtists(this, searchText, ARTIST_MAX));

    // Counts are compared rather than visibility: a section inside a hidden scroll area reports
    // itself invisible, so after one empty search the page could not come back.
    const bool flagNothing = trackActions->count() == 0 && hl_albums->count() == 0 && hl_artists->count() == 0;
    widget_noResults->setVisible(flagNothing);
    scrollArea->setVisible(!flagNothing);
}

void MusicSearch::setTrackDataFromDB()
{
    // Clearing moves the rows on: covers and cloud answers of the last search are dropped.
    trackActions->clear();
    for (const QJsonValue &row : MusicLibraryQuery::searchTracks(this, searchText, TRACK_MAX))
        trackActions->append(row.toObject());
    // The list is made as tall as its rows, 3 tracks giving 210 pixels, so that the page scrolls
    // and not the list. With no rows the height is left alone, since the section is hidden.
    const int count = trackActions->count();
    if (count > 0)
        list_tracks->setFixedHeight(count * TRACK_ROW_HEIGHT);
    widget_tracks->setVisible(count > 0);
}

// Tile needs a constructor taking a parent, setData() and setHover(). The old tiles are cleared
// first, so that the closing count speaks for the new rows; an empty p_rows hides the section.
template <class Tile>
void MusicSearch::setTileDataFromDB(QHBoxLayout *p_tiles, QWidget *p_section, const QJsonArray &p_rows)
{
    UiUtil::clearLayout(p_tiles);
    for (const QJsonValue &row : p_rows) {
        auto *tile = new Tile(p_tiles->parentWidget());
        tile->setData(row.toObject());
        tile->setHover();
        p_tiles->addWidget(tile);
    }
    p_section->setVisible(p_tiles->count() > 0);
}

// Has to run as the slot of a button, because sender() is null on a direct call.
void MusicSearch::slot_clickedViewAll()
{
    emit signal_clickedViewAll(searchText, sender()->property(KEY_VIEWALL_MODE.toUtf8().constData()).toString());
}
