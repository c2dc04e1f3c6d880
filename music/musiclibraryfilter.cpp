/*
 * Builds a filter from four lists that share one index: settings key, stored value, option texts
 * and panel heading at position i all belong to the same filter. The constructor fills the
 * options, writes the fixed values to the settings, then creates a bar of labels and a panel of
 * buttons from them, both hidden. The bar's button does no more than emit a signal; the panel
 * opens and closes through togglePanel().
 */
#include "music/musiclibraryfilter.h"

#include "core/appsettings.h"
#include "widget/uiutil.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

namespace {

const char *const LIBRARYFILTER_KEYS[] = {"filter/fileType", "filter/bitDepth", "filter/sampling", "filter/order",
                                          "filter/star"};
// What the pages store on creation, key by key.
const int LIBRARYFILTER_VALUES[] = {0, 1, 0, 2, 1};
// Index of "filter/order", which is special twice: its label is shown even for value 0, and its
// column can take the page's own options.
const int LIBRARYFILTER_ORDER_KEY = 3;

} // namespace

MusicLibraryFilter::MusicLibraryFilter(QWidget *p_page, const QStringList &p_orderColumn)
    : QObject(p_page)
{
    settings = new QSettings(AppSettings::organizationName, AppSettings::applicationName, this);
    // A stored value is also an index into its list. Bit depth 1 gives "16bit↑", order 2 gives
    // "Favorite" and star 1 gives "★★★★★↑".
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
    // Needs list_filterOptions filled, since at(i) on an empty list is out of range.
    widget_btnFilter = createFilterBar(p_page);
    widget_filter = createFilterPanel(p_page, p_orderColumn);
}

void MusicLibraryFilter::storeFilterSettings()
{
    // setValue() overwrites, so an earlier choice under these keys is lost whenever a filter is
    // created.
    for (int i = 0; i < 5; ++i)
        settings->setValue(QString::fromLatin1(LIBRARYFILTER_KEYS[i]), LIBRARYFILTER_VALUES[i]);
}

QWidget *MusicLibraryFilter::createFilterBar(QWidget *p_page)
{
    auto *bar = new QWidget(p_page);
    bar->setObjectName(QStringLiteral("widget_btnFilter"));
    // The id selector keeps the background to the bar; a rule without it would reach the button
    // and labels too.
    bar->setStyleSheet(QStringLiteral("#widget_btnFilter { background-color:#171717; }"));
    bar->setFixedHeight(70);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    auto *btn_filter = UiUtil::createImageButton(QStringLiteral("btn_filter"), QStringLiteral(":/images/ico_filter.png"), bar);
    btn_filter->setFixedSize(80, 70);
    btn_filter->setCursor(Qt::PointingHandCursor);
    connect(btn_filter, &QPushButton::clicked, this, &MusicLibraryFilter::signal_clickedBtnFilter);
    row->addWidget(btn_filter);
    for (int i = 0; i < 5; ++i) {
        const int value = LIBRARYFILTER_VALUES[i];
        // Value 0 means "all" and gets no label. With 0, 1, 0, 2, 1 the file type and sampling are
        // skipped and three labels remain.
        if (value <= 0 && i != LIBRARYFILTER_ORDER_KEY)
            continue;
        auto *label = new QLabel(list_filterOptions.at(i).value(value), bar);
        label->setFixedHeight(30);
        label->setStyleSheet(QStringLiteral("color:#FFFFFF;font-size:16px;border:1px solid #707070;border-radius:15px;"));
        row->addWidget(label);
    }
    bar->hide();
    return bar;
}

QWidget *MusicLibraryFilter::createFilterPanel(QWidget *p_page, const QStringList &p_orderColumn)
{
    auto *panel = new QWidget(p_page);
    panel->setObjectName(QStringLiteral("widget_filter"));
    panel->setStyleSheet(
        QStringLiteral("#widget_filter { background-color:#333333;border:1px solid #4D4D4D; border-radius:3px; }"));
    auto *grid = new QGridLayout(panel);
    const QStringList headings{tr("File type"), tr("Bit depth"), tr("Sampling"), tr("Order"), tr("Star")};
    for (int column = 0; column < list_filterOptions.size(); ++column) {
        auto *heading = new QLabel(headings.at(column), panel);
        heading->setStyleSheet(QStringLiteral("color:#E5E5E4;font-size:16px;"));
        grid->addWidget(heading, 0, column);
        const bool flagOwnOrder = column == LIBRARYFILTER_ORDER_KEY && !p_orderColumn.isEmpty();
        const QStringList &options = flagOwnOrder ? p_orderColumn : list_filterOptions.at(column);
        // Row 0 holds the heading, so option n sits in grid row n + 1.
        for (int row = 0; row < options.size(); ++row)
            grid->addWidget(new QPushButton(options.at(row), panel), row + 1, column);
    }
    panel->hide();
    return panel;
}

void MusicLibraryFilter::togglePanel()
{
    // isHidden() asks about the panel itself; isVisible() would also be false while the page is
    // off screen.
    widget_filter->setVisible(widget_filter->isHidden());
}
