#include "music/musicalbum.h"

#include "core/appsettings.h"
#include "music/musiclibraryquery.h"
#include "widget/flowlayout.h"
#include "widget/framemusicalbum.h"
#include "widget/uiutil.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

const char *const ALBUMGRID_FILTER_KEYS[] = {"filter/fileType", "filter/bitDepth", "filter/sampling", "filter/order",
                                             "filter/star"};
// What the page stores on creation, key by key.
const int ALBUMGRID_FILTER_VALUES[] = {0, 1, 0, 2, 1};
const int ALBUMGRID_ORDER_KEY = 3;

} // namespace

MusicAlbum::MusicAlbum(QWidget *parent)
    : QWidget(parent)
{
    settings = new QSettings(AppSettings::organizationName, AppSettings::applicationName, this);
    list_filterOptions = {
        {tr("all"), tr("LosslessPCM"), "DSD64x", "DSD128x", "DSD256x", "DSD512x", "MQA"},
        {tr("all"), QString::fromUtf8("16bit↑"), QString::fromUtf8("24bit↑")},
        {tr("all"), QString::fromUtf8("44.1kHz↑"), QString::fromUtf8("88.2kHz↑"), QString::fromUtf8("176.4kHz↑"),
         QString::fromUtf8("352.8kHz↑")},
        {tr("all"), tr("Recently"), tr("Favorite"), "A-Z", tr("Artist"), tr("Artist,Release date"),
         tr("Year(Ascending)"), tr("Year(Descending)")},
        {tr("all"), QString::fromUtf8("★★★★★↑"), QString::fromUtf8("★★★★↑"), QString::fromUtf8("★★★↑"),
         QString::fromUtf8("★★↑"), QString::fromUtf8("★↑")},
    };
    storeFilterSettings();

    auto *container = new QWidget;
    container->setContentsMargins(33, 0, 5, 50);
    flowLayout = new FlowLayout(container, 0, 18, 20);

    scrollArea = new QScrollArea;
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setStyleSheet(QStringLiteral("#scrollArea { border:0px; }"));
    scrollArea->setWidgetResizable(true);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scrollArea->setWidget(container);

    // The bar is built but not placed: the grid offers no filter yet.
    widget_btnFilter = createFilterBar();
    widget_filter = createFilterPanel();

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setSpacing(0);
    vl_page->setAlignment(Qt::AlignTop);
    vl_page->addSpacing(20);
    vl_page->addWidget(widget_filter);
    vl_page->addWidget(scrollArea);
}

void MusicAlbum::storeFilterSettings()
{
    for (int i = 0; i < 5; ++i)
        settings->setValue(QString::fromLatin1(ALBUMGRID_FILTER_KEYS[i]), ALBUMGRID_FILTER_VALUES[i]);
}

QWidget *MusicAlbum::createFilterBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget_btnFilter"));
    bar->setStyleSheet(QStringLiteral("#widget_btnFilter { background-color:#171717; }"));
    bar->setFixedHeight(70);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *btn_filter = UiUtil::createImageButton(QStringLiteral("btn_filter"), QStringLiteral(":/images/ico_filter.png"), bar);
    btn_filter->setFixedSize(80, 70);
    btn_filter->setCursor(Qt::PointingHandCursor);
    connect(btn_filter, &QPushButton::clicked, this, &MusicAlbum::slot_clickedBtnFilter);
    row->addWidget(btn_filter);
    for (int i = 0; i < 5; ++i) {
        const int value = ALBUMGRID_FILTER_VALUES[i];
        if (value <= 0 && i != ALBUMGRID_ORDER_KEY)
            continue;
        auto *label = new QLabel(list_filterOptions.at(i).value(value), bar);
        label->setFixedHeight(30);
        label->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:16px;border:1px solid #707070;border-radius:15px;"));
        row->addWidget(label);
    }
    bar->hide();
    return bar;
}

QWidget *MusicAlbum::createFilterPanel()
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("widget_filter"));
    panel->setStyleSheet(
        QStringLiteral("#widget_filter { background-color:#333333;border:1px solid #4D4D4D; border-radius:3px; }"));
    auto *grid = new QGridLayout(panel);
    const QStringList headings{tr("File type"), tr("Bit depth"), tr("Sampling"), tr("Order"), tr("Star")};
    for (int column = 0; column < list_filterOptions.size(); ++column) {
        auto *heading = new QLabel(headings.at(column), panel);
        heading->setStyleSheet(QStringLiteral("color:#E5E5E4;font-size:16px;"));
        grid->addWidget(heading, 0, column);
        const QStringList &options = list_filterOptions.at(column);
        for (int row = 0; row < options.size(); ++row)
            grid->addWidget(new QPushButton(options.at(row), panel), row + 1, column);
    }
    panel->hide();
    return panel;
}

void MusicAlbum::slot_clickedBtnFilter()
{
    widget_filter->setVisible(widget_filter->isHidden());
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
        auto *tile = new FrameMusicAlbum;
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
