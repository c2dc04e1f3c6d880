/*
 * Builds the title, the tab row and two rule lines once, in the constructor, with sizes and
 * colours picked by bar type, and refills title and tabs from JSON whenever asked. The selected
 * code is kept apart from the tabs, so it can be set before or after they are built, and the
 * underlines are worked out from it. A tab's click comes in through clickedSubMenu, which reports
 * a repeated click or moves the selection and then announces it. A resize cuts a section's title
 * anew or fits the friend tabs again.
 */
#include "widget/topmenubar.h"

#include "widget/outsidetext.h"
#include "widget/topmenusubitem.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QVBoxLayout>

namespace {
const char *const BG_SECTION = "background-color:#171717;";
const char *const LINE_FIRST_SECTION = "#232323";
const char *const LINE_SECOND_SECTION = "#282828";
const char *const TRANSPARENT = "transparent";
const int FRIEND_TABS_LEFT = 65;
const int FRIEND_TABS_LEFT_COMPACT = 20;
// Keeps a section's title clear of its first tab's underline.
const int SECTION_TITLE_GAP = 25;

QString backgroundStyle(const QString &p_colour)
{
    return "background-color:" + p_colour + ";";
}
}

TopMenuBar::TopMenuBar(int barType, QWidget *parent)
    : QWidget(parent), barType(barType)
{
    setupUi();
}

void TopMenuBar::setupUi()
{
    lb_title = new QLabel;
    lb_title->setStyleSheet("color:white;font-size:26px;font:bold;");

    hl_subMenu = new QHBoxLayout;
    hl_subMenu->setContentsMargins(0, 0, 0, 0);

    hl_title = new QHBoxLayout;
    hl_title->setSpacing(0);
    hl_title->addWidget(lb_title);
    hl_title->addLayout(hl_subMenu);

    widget_bg = new QWidget;
    widget_bg->setObjectName("topMenuBar");
    widget_bg->setLayout(hl_title);

    QString secondColour;
    // The first line takes up room in a section bar alone; the other two kinds leave it at height
    // 0 and transparent.
    int firstHeight = 0;
    int secondHeight = 1;
    if (barType == PageTabBar) {
        setFixedHeight(50);
        lb_title->hide();
        hl_subMenu->setSpacing(30);
        hl_subMenu->setContentsMargins(27, 0, 0, 0);
        hl_title->setContentsMargins(0, 0, 0, 0);
        hl_title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        secondColour = "#373737";
    } else if (barType == FriendTabBar) {
        setFixedHeight(60);
        lb_title->hide();
        hl_subMenu->setSpacing(5);
        hl_subMenu->setContentsMargins(FRIEND_TABS_LEFT, 10, 0, 0);
        hl_title->setContentsMargins(0, 0, 0, 0);
        hl_title->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        secondColour = "#333333";
        secondHeight = 5;
    } else {
        setFixedHeight(70);
        hl_title->setSpacing(SECTION_TITLE_GAP);
        hl_subMenu->setSpacing(25);
        hl_title->setContentsMargins(33, 0, 49, 0);
        hl_title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        firstHeight = 1;
        secondColour = LINE_SECOND_SECTION;
    }

    line_first = UiUtil::createLine(barType == SectionBar ? LINE_FIRST_SECTION : TRANSPARENT, firstHeight);
    line_second = UiUtil::createLine(secondColour, secondHeight);
    // With no selector in it, this sheet also reaches the title and the tabs inside widget_bg, so
    // they stand on the same ground.
    widget_bg->setStyleSheet(barType == SectionBar ? BG_SECTION : backgroundStyle(TRANSPARENT));

    auto *vl = new QVBoxLayout(this);
    vl->setContentsMargins(0, 0, 0, 0);
    vl->setSpacing(0);
    vl->addWidget(widget_bg);
    vl->addWidget(line_first);
    vl->addWidget(line_second);
}

void TopMenuBar::setDataTopMenuBar(QJsonObject p_data, QJsonArray subMenus)
{
    if (p_data.isEmpty()) {
        lb_title->hide();
    } else {
        // A key that is left out keeps the stored code or name, so one can be changed without the
        // other.
        if (p_data.contains("mainMenuCode"))
            mainMenuCode = p_data.value("mainMenuCode").toInt();
        if (p_data.contains("name")) {
            menuName = p_data.value("name").toString();
            OutsideText::setLabel(lb_title, menuName);
            lb_title->show();
        }
    }

    // The rebuild can run inside a tab's own click (tab -> page move -> rebuild),
    // so the old tabs are only scheduled for deletion.
    subItems.clear();
    // takeAt hands the layout item over, and the item can go at once because it is not the widget
    // itself. hide() takes the old tab off the screen now, since deleteLater() leaves it alive
    // until control is back in the event loop.
    while (QLayoutItem *item = hl_subMenu->takeAt(0)) {
        if (QWidget *w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }

    const int itemKind = (barType == PageTabBar || barType == FriendTabBar) ? barType : SectionBar;
    for (const QJsonValue &value : subMenus) {
        auto *item = new TopMenuSubItem(value.toObject(), itemKind);
        // The selection outlives a rebuild because it is matched by code: with "B" selected, the
        // new tab whose code is "B" is underlined, and if no tab has that code none is.
        item->setSelected(item->getSubMenuCode() == selectedSubMenuCode);
        subItems.append(item);
        hl_subMenu->addWidget(item);
        connect(item, &TopMenuSubItem::clickedBtn, this, &TopMenuBar::clickedSubMenu);
    }
    if (barType == FriendTabBar)
        fitFriendTabs();
}

// Emits nothing, so the underline can be moved from outside without setting off a page change.
void TopMenuBar::setSelectedSubMenu(const QString &code)
{
    selectedSubMenuCode = code;
    applySelection();
}

void TopMenuBar::selectSubMenu(QString code)
{
    setSelectedSubMenu(code);
}

void TopMenuBar::applySelection()
{
    for (TopMenuSubItem *item : qAsConst(subItems))
        item->setSelected(item->getSubMenuCode() == selectedSubMenuCode);
}

// Changes colours alone: the line heights stay as setupUi fixed them. Switching back to opaque
// puts on the section bar's colours.
void TopMenuBar::setBGTransparent(bool flagTransparent)
{
    widget_bg->setStyleSheet(flagTransparent ? backgroundStyle(TRANSPARENT) : QString(BG_SECTION));
    line_first->setStyleSheet(backgroundStyle(flagTransparent ? TRANSPARENT : LINE_FIRST_SECTION));
    line_second->setStyleSheet(backgroundStyle(flagTransparent ? TRANSPARENT : LINE_SECOND_SECTION));
}

void TopMenuBar::clickedSubMenu(QString p_subMenuCode)
{
    if (p_subMenuCode == selectedSubMenuCode) {
        emit signal_clickedSameSubMenu(p_subMenuCode);
        return;
    }
    // The selection is stored before the signal goes out, because a receiver may rebuild the tabs,
    // and the rebuild reads the stored code to mark the new one.
    setSelectedSubMenu(p_subMenuCode);
    emit changedSubMenu(QJsonObject{{"pageCode", p_subMenuCode}});
}

void TopMenuBar::slot_changedMenuNameText(QString p_menuName)
{
    menuName = p_menuName;
    // The tab bars remember the name but do not show it. A section bar also drops its menu code to
    // 0.
    if (barType != SectionBar)
        return;
    mainMenuCode = 0;
    showElidedTitle();
    lb_title->show();
}

void TopMenuBar::slot_changedSubMenuNameText(QString p_subMenuName)
{
    for (TopMenuSubItem *item : qAsConst(subItems)) {
        if (item->getSubMenuCode() == selectedSubMenuCode)
            OutsideText::setButtonText(item->getButton(), p_subMenuName);
    }
}

void TopMenuBar::showElidedTitle()
{
    // The bar's width less 100 is offered to the title, and elidedText holds back 5 more: a bar
    // 800 wide cuts the text at 695. menuName keeps the whole name, so widening the bar brings the
    // cut letters back.
    OutsideText::setLabel(lb_title, UiUtil::elidedText(menuName, width() - 100, lb_title->font()));
}

void TopMenuBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (barType == SectionBar)
        showElidedTitle();
    else if (barType == FriendTabBar)
        fitFriendTabs();
}

void TopMenuBar::fitFriendTabs()
{
    // The friend tabs' wide padding does not fit a narrow page: there the
    // tabs close up rather than cut their texts.
    const int spacing = hl_subMenu->spacing();
    // Starts one gap short because the loop adds a gap after each tab, the last one too. Three
    // tabs of 120 with gaps of 5 give 60 + 3 * 125 = 435, which is 65 + 360 + two gaps.
    int fullWidth = FRIEND_TABS_LEFT - spacing;
    for (TopMenuSubItem *item : subItems)
        fullWidth += item->fullWidth() + spacing;
    // The measure uses the full padding even while the tabs are compact, so the answer depends on
    // the bar's width and the texts alone and cannot flip back and forth. An exact fit keeps the
    // full padding.
    const bool flagCompact = fullWidth > width();
    hl_subMenu->setContentsMargins(flagCompact ? FRIEND_TABS_LEFT_COMPACT : FRIEND_TABS_LEFT, 10, 0, 0);
    for (TopMenuSubItem *item : subItems)
        item->setCompact(flagCompact);
}
