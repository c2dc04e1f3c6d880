/*
 * Fills a scrollable flow of buttons with the categories of one section of the explore menu.
 * setData notes the wanted section, empties the flow and asks for the whole menu; applyMenu then
 * picks the section's entry by its index and makes a button for each category. The guard's token
 * ties a reply to the latest request, so a late one cannot fill the flow for another section.
 */
#include "lirktube/categoryselector.h"

#include "core/httpresult.h"
#include "core/jsonutil.h"
#include "lirktube/lirktubemenubuttons.h"
#include "lirktube/lirktuberequests.h"
#include "lirktube/lirktubetiles.h"
#include "widget/flowlayout.h"
#include "widget/uiutil.h"

#include <QPushButton>
#include <QLayout>

namespace {

const QString SELECTOR_STYLE_CATEGORY = QStringLiteral(
    "QPushButton{background:transparent;color:#FFFFFF;font-size:20px;text-align:left top;"
    "padding-left:5px;padding-top:29px;border:0px;border-bottom:2px solid #303030;}"
    "QPushButton:hover{background:#333333;}");

} // namespace

CategorySelector::CategorySelector(QWidget *parent)
    : QWidget(parent)
{
    setUIControl();
}

void CategorySelector::setUIControl()
{
    auto *widget_categories = new QWidget();
    fl_categories = new FlowLayout(widget_categories, 0, 21, 0);
    UiUtil::fillWithScrollArea(this, widget_categories);
    // fillWithScrollArea has to come first, as the layout used here comes from it.
    layout()->setContentsMargins(33, 11, 33, 0);
}

QList<QPushButton *> CategorySelector::categoryButtons() const
{
    return LirkTubeTiles::widgetsOf<QPushButton>(fl_categories);
}

void CategorySelector::setData(QJsonObject p_jsonData)
{
    const int newIndex = JsonUtil::getInt(p_jsonData, QStringLiteral("index"), -1);
    const QString newType = JsonUtil::getString(p_jsonData, QStringLiteral("type"));
    // A missing index reads as -1 and matches by type alone: with index 3 of a type on show, the
    // same type without an index keeps the buttons, while index 4 loads again.
    if (flagHasSection && newType == type && (newIndex == index || newIndex < 0))
        return;
    flagHasSection = true;
    type = newType;
    index = newIndex;
    UiUtil::clearLayout(fl_categories);
    const StaleReplyGuard::Token token = menuGuard.begin();
    LirkTubeRequests::send(this, LirkTubeRequests::exploreMenu(HTTP_MENU), [this, token](const HttpResult &p_result) {
        if (menuGuard.isCurrent(token))
            applyMenu(p_result);
    });
}

void CategorySelector::applyMenu(const HttpResult &p_result)
{
    if (!p_result.ok || !p_result.json.contains(QLatin1String("submenu"))) {
        flagHasSection = false;
        return;
    }
    // An index outside the array, -1 included, gives an undefined value and so an empty object,
    // which fails the type check and leaves the flow empty.
    const QJsonObject entry = JsonUtil::getJsonArray(p_result.json, QStringLiteral("submenu")).at(index).toObject();
    if (entry.value(QLatin1String("type")).toString().toLower() != QLatin1String("keyword"))
        return;
    for (const QJsonValue &category : JsonUtil::getJsonArray(entry, QStringLiteral("submenu"))) {
        QPushButton *button = LirkTubeMenuButtons::createCategory(category.toObject(), SELECTOR_STYLE_CATEGORY);
        button->setFixedSize(522, 70);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, &CategorySelector::slot_clickedItem);
        fl_categories->addWidget(button);
    }
}

void CategorySelector::slot_clickedItem()
{
    // The buttons are cleared whenever type changes, so type still belongs to the button clicked.
    if (const QObject *button = sender())
        emit signal_clickedViewAll(LirkTubeMenuButtons::categoryOf(button, type));
}
