/*
 * Builds the page for one category out of a single reply. setData compares the asked category with
 * the one shown, empties the page and sends the request with a token. applyDetail stores the
 * reply's groups in entries, and showNext turns them into sections, first from the reply and later
 * from the wheel. handledEntries is the shared cursor: what lies before it has been dealt with,
 * and it goes back to 0 only together with entries.
 */
#include "lirktube/lirktube_viewalldetail.h"

#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "lirktube/lirktubemenubuttons.h"
#include "lirktube/lirktubemenusection.h"
#include "lirktube/lirktuberequests.h"
#include "lirktube/lirktubetiles.h"
#include "widget/uiutil.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

// Counts entries, not sections: an entry without "_URLs" uses up a place, so a turn may add fewer
// than three sections.
const int DETAIL_SECTIONS_PER_TURN = 3;

} // namespace

LirkTube_ViewAllDetail::LirkTube_ViewAllDetail(QWidget *parent)
    : QWidget(parent)
{
    vl_sections = LirkTubeHomeSection::fillPage(this, 33, &scrollArea);
    // Must follow fillPage, which gives this widget its layout. Without a constraint the content's
    // minimum size is not forced on the page.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
}

QList<LirkTubeMenuSection *> LirkTube_ViewAllDetail::sections() const
{
    return LirkTubeTiles::widgetsOf<LirkTubeMenuSection>(vl_sections);
}

void LirkTube_ViewAllDetail::setData(QJsonObject p_jsonData)
{
    const int newMenuId = JsonUtil::getInt(p_jsonData, QStringLiteral("menu_id"), -1);
    const QString newName = JsonUtil::getString(p_jsonData, QStringLiteral("nm"));
    const QString newType = JsonUtil::getString(p_jsonData, QStringLiteral("type"));
    // The flag is needed besides the comparison: data without the three keys reads as -1 and two
    // empty strings, just what the fields start with, and would otherwise return before any
    // request.
    if (flagHasCategory && newMenuId == menuId && newName == name && newType == type)
        return;
    flagHasCategory = true;
    menuId = newMenuId;
    name = newName;
    type = newType;
    UiUtil::clearLayout(vl_sections);
    entries = QJsonArray();
    handledEntries = 0;
    scrollArea->verticalScrollBar()->setValue(0);
    const StaleReplyGuard::Token token = detailGuard.begin();
    LirkTubeRequests::send(this, LirkTubeRequests::menuDetail(HTTP_DETAIL, type, name),
                           [this, token](const HttpResult &p_result) {
                               if (detailGuard.isCurrent(token))
                                   applyDetail(p_result);
                           });
}

void LirkTube_ViewAllDetail::applyDetail(const HttpResult &p_result)
{
    // setData has already emptied the page, so a failed load leaves it blank.
    if (!p_result.ok || !p_result.json.contains(QLatin1String("submenu"))) {
        flagHasCategory = false;
        return;
    }
    JsonUtil::appendArray(entries, JsonUtil::getJsonArray(p_result.json, QStringLiteral("submenu")));
    showNext(DETAIL_SECTIONS_PER_TURN);
}

void LirkTube_ViewAllDetail::showNext(int p_count)
{
    // All sections of one turn are added in one go: nothing else runs
    // meanwhile, so no other category's reply or turn can come between.
    flagBuilding = true;
    // With 7 entries the cursor goes 0, 3, 6, 7; after that the wheel adds nothing more.
    const int end = qMin(handledEntries + p_count, int(entries.size()));
    for (; handledEntries < end; ++handledEntries) {
        const QJsonObject entry = entries.at(handledEntries).toObject();
        if (entry.contains(QLatin1String("_URLs")))
            addSection(entry.value(QLatin1String("nm")).toString(),
                       JsonUtil::getJsonArray(entry, QStringLiteral("_URLs")));
    }
    flagBuilding = false;
}

void LirkTube_ViewAllDetail::addSection(const QString &p_name, const QJsonArray &p_playlists)
{
    auto *section = new LirkTubeMenuSection(p_name, tr("No songs appearing in Playlists"), 288);
    QPushButton *viewAll = section->viewAllButton();
    LirkTubeMenuButtons::setProperties(
        viewAll, QJsonObject{{"viewAllMode", "viewAll_lirktube_playList"}, {"title", p_name}, {"type", "common"}});
    // The last playlist that has a number is the one "View All" opens.
    for (const QJsonValue &playlist : p_playlists) {
        // Numbers 5, null, 8 leave 8 in "index"; with no number at all, no index is set here.
        const QJsonValue no = playlist.toObject().value(QLatin1String("no"));
        if (!no.isUndefined() && !no.isNull())
            viewAll->setProperty("index", LirkTubeMenuButtons::numberOf(no));
    }
    connect(viewAll, &QPushButton::clicked, this, &LirkTube_ViewAllDetail::slot_clickedViewAll);
    section->showPlaylists(p_playlists);
    vl_sections->addWidget(section);
}

void LirkTube_ViewAllDetail::wheelEvent(QWheelEvent *p_event)
{
    // The scroll area takes the wheel while it can still move, so a turn normally arrives here
    // once the bar is at its end. A negative y is a downward turn.
    if (p_event->angleDelta().y() < 0 && !flagBuilding && handledEntries < entries.size())
        showNext(DETAIL_SECTIONS_PER_TURN);
    QWidget::wheelEvent(p_event);
}

void LirkTube_ViewAllDetail::slot_clickedViewAll()
{
    if (const QObject *button = sender())
        emit signal_clickedViewAll(LirkTubeMenuButtons::viewAllOf(button));
}
