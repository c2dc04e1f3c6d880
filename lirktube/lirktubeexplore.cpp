/*
 * Loads the explore menu and builds its sections in reply order. The constructor and each showing
 * may ask for the menu, but flagLoading keeps requests from overlapping and flagLoaded ends them
 * after a good reply. applyMenu then picks a builder by the entry's type, and each builder appends
 * to both the layout and sections, so positions in sections match the page from top to bottom.
 * Clicks on the buttons leave through one signal, with the data read back from the button's
 * properties.
 */
#include "lirktube/lirktubeexplore.h"

#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "lirktube/lirktubemenubuttons.h"
#include "lirktube/lirktubemenusection.h"
#include "lirktube/lirktuberequests.h"
#include "lirktube/lirktubetiles.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString EXPLORE_STYLE_VIEWALL =
    QStringLiteral("QPushButton{background:transparent;color:#CCCCCC;font-size:20px;}QPushButton:hover{color:#B18658;}");
const QString EXPLORE_STYLE_CATEGORY = QStringLiteral(
    "QPushButton{background:transparent;color:#FFFFFF;font-size:18px;padding:10px 37px;"
    "border:2px solid #494949;border-radius:20px;}QPushButton:hover{background:#BE905F;}");

} // namespace

LirkTubeExplore::LirkTubeExplore(QWidget *parent)
    : QWidget(parent)
{
    // The layout has to exist before the request, since the reply's sections are added to it.
    vl_sections = LirkTubeHomeSection::fillPage(this, 33);
    requestMenu();
}

QList<QPushButton *> LirkTubeExplore::categoryButtons(int p_section) const
{
    // value() gives an empty Section for a number out of range, so that case and a playlist
    // section both end in an empty list instead of a null access.
    const FlowLayout *flow = sections.value(p_section).categories;
    return flow ? LirkTubeTiles::widgetsOf<QPushButton>(flow) : QList<QPushButton *>();
}

void LirkTubeExplore::showEvent(QShowEvent *p_event)
{
    QWidget::showEvent(p_event);
    // A failed load would leave the tab empty for good.
    if (!flagLoaded)
        requestMenu();
}

void LirkTubeExplore::requestMenu()
{
    if (flagLoading)
        return;
    // Takes the result of send: if that is false, the flag stays down and the next showing can try
    // again.
    flagLoading = LirkTubeRequests::send(this, LirkTubeRequests::exploreMenu(HTTP_MENU),
                                         [this](const HttpResult &p_result) { applyMenu(p_result); });
}

void LirkTubeExplore::applyMenu(const HttpResult &p_result)
{
    // Lowered before the checks, so that a failed reply does not block later requests.
    flagLoading = false;
    // The flagLoaded test keeps a further reply from adding the sections a second time.
    if (!p_result.ok || !p_result.json.contains(QLatin1String("submenu")) || flagLoaded)
        return;
    flagLoaded = true;
    const QJsonArray entries = JsonUtil::getJsonArray(p_result.json, QStringLiteral("submenu"));
    // Two numberings run side by side. For keyword, playlist, keyword, playlist the keyword
    // sections get 0 and 2, their places in the whole menu, while the playlist sections get 0 and
    // 1. An entry of another type advances i but makes no section.
    int playlistPlace = 0;
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject entry = entries.at(i).toObject();
        const QString type = entry.value(QLatin1String("type")).toString().toLower();
        const QString name = entry.value(QLatin1String("nm")).toString();
        if (type == QLatin1String("keyword"))
            addKeywordSection(i, name, JsonUtil::getJsonArray(entry, QStringLiteral("submenu")));
        else if (type == QLatin1String("lirkplaylist"))
            addPlaylistSection(playlistPlace++, name, JsonUtil::getJsonArray(entry, QStringLiteral("_URLs")));
    }
}

void LirkTubeExplore::addKeywordSection(int p_index, const QString &p_name, const QJsonArray &p_categories)
{
    Section section;
    QLabel *lb_name = OutsideText::createLabel(p_name);
    lb_name->setStyleSheet(QStringLiteral("font-size:22px;color:#FFFFFF;"));
    section.viewAll = new QPushButton(tr("View All"));
    section.viewAll->setStyleSheet(EXPLORE_STYLE_VIEWALL);
    section.viewAll->setCursor(Qt::PointingHandCursor);
    // The section's name serves as both type and title; the index is the place in the whole menu.
    LirkTubeMenuButtons::setProperties(section.viewAll, QJsonObject{{"index", p_index},
                                                                    {"viewAllMode", "viewAll_explore_category"},
                                                                    {"type", p_name},
                                                                    {"title", p_name}});
    connect(section.viewAll, &QPushButton::clicked, this, &LirkTubeExplore::slot_clickedViewAll);
    QWidget *header = UiUtil::createTitleRow(lb_name, section.viewAll, QMargins(0, 0, 28, 0));
    header->layout()->setAlignment(Qt::AlignVCenter);

    auto *widget_flow = new QWidget();
    widget_flow->setContentsMargins(0, 10, 10, 0);
    section.categories = new FlowLayout(widget_flow, 0, 20, 20);
    // Keeps the flow's widget from being squeezed below the minimum size its layout reports.
    section.categories->setSizeConstraint(QLayout::SetMinimumSize);
    for (const QJsonValue &category : p_categories) {
        QPushButton *button = LirkTubeMenuButtons::createCategory(category.toObject(), EXPLORE_STYLE_CATEGORY);
        // The category button carries its section's name, because slot_clickedCategory has only
        // the button to work from and passes this on to categoryOf.
        button->setProperty("type", p_name);
        connect(button, &QPushButton::clicked, this, &LirkTubeExplore::slot_clickedCategory);
        section.categories->addWidget(button);
    }

    section.widget = new QWidget();
    auto *vl_section = new QVBoxLayout(section.widget);
    vl_section->setSpacing(0);
    vl_section->setContentsMargins(0, 10, 0, 0);
    vl_section->addWidget(header);
    vl_section->addWidget(widget_flow);
    // Adding to the layout gives the section its parent, which then owns it; the list holds plain
    // pointers.
    vl_sections->addWidget(section.widget);
    vl_sections->addSpacing(30);
    sections << section;
}

void LirkTubeExplore::addPlaylistSection(int p_place, const QString &p_name, const QJsonArray &p_playlists)
{
    auto *row = new LirkTubeMenuSection(p_name, tr("No songs appearing in playlists"), 286);
    LirkTubeMenuButtons::setProperties(row->viewAllButton(), QJsonObject{{"index", p_place},
                                                                         {"viewAllMode", "viewAll_explore_playList"},
                                                                         {"title", p_name},
                                                                         {"type", "explore"}});
    connect(row->viewAllButton(), &QPushButton::clicked, this, &LirkTubeExplore::slot_clickedViewAll);
    row->showPlaylists(p_playlists);
    vl_sections->addWidget(row);
    // The null flow marks a section without category buttons; categoryButtons tests for it.
    sections << Section{row, row->viewAllButton(), nullptr};
}

void LirkTubeExplore::slot_clickedViewAll()
{
    if (const QObject *button = sender())
        emit signal_clickedViewAll(LirkTubeMenuButtons::viewAllOf(button));
}

void LirkTubeExplore::slot_clickedCategory()
{
    // One slot serves the buttons of all keyword sections, so the sender tells which category was
    // clicked.
    if (const QObject *button = sender())
        emit signal_clickedViewAll(LirkTubeMenuButtons::categoryOf(button, button->property("type").toString()));
}
