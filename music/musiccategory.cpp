/*
 * Puts four tabs over a stack of four lists and ties the two together by a step string. Each
 * button carries its step as a dynamic property, so a page message and a click both end in
 * changedSubTab(), which restyles the tabs, reloads the matching list and brings it to the front.
 * The click handler afterwards also emits clickedSubTab() with the new step in the page's data.
 * The order of list_tabButton decides both the place of a tab and which corners it rounds.
 */
#include "music/musiccategory.h"

#include "core/constants.h"
#include "music/musiclibraryfilter.h"
#include "music/musiclist_group.h"
#include "music/musiclist_one.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Written in createTabButton() and read back in changedSubTab() and slot_changedSubTabUI();
// without it a button could not be matched to its list.
const char *const CATEGORY_PROP_STEP = "contentStep";
const QString CATEGORY_STEP_AUDIO = QStringLiteral("audio");
const QString CATEGORY_STEP_KIND = QStringLiteral("kind");
const QString CATEGORY_STEP_ARTIST = QStringLiteral("artist");
const QString CATEGORY_STEP_COMPOSER = QStringLiteral("composer");

// No padding above and below: the 40 px tab holds the 18 px text whole.
const QString CATEGORY_STYLE_BASE = QStringLiteral("padding:0px 10px;border:1px solid #707070;color:#CCCCCC;font-size:18px;");
const QString CATEGORY_STYLE_HOVER = QStringLiteral("background-color:#B18658;color:#FFFFFF;");
const QString CATEGORY_STYLE_LEFT = QStringLiteral("border-top-left-radius:20px;border-bottom-left-radius:20px;");
const QString CATEGORY_STYLE_RIGHT = QStringLiteral("border-top-right-radius:20px;border-bottom-right-radius:20px;");

} // namespace

MusicCategory::MusicCategory(QWidget *parent)
    : AbstractPage(parent)
{
    // The same unreachable filter as the album grid, with the order column
    // of this page's lists.
    filter = new MusicLibraryFilter(this, {tr("recently order"), tr("favorite order"), tr("name order"),
                                           tr("artist order")});
    connect(filter, &MusicLibraryFilter::signal_clickedBtnFilter, this, &MusicCategory::slot_clickedBtnFilter);

    auto *widget_btnCategory = new QWidget();
    widget_btnCategory->setObjectName(QStringLiteral("widget_btnCategory"));
    widget_btnCategory->setStyleSheet(QStringLiteral("#widget_btnCategory { background-color:#171717; }"));
    widget_btnCategory->setFixedHeight(70);
    auto *hl_tabs = new QHBoxLayout(widget_btnCategory);
    hl_tabs->setContentsMargins(0, 0, 0, 0);
    hl_tabs->setSpacing(0);
    hl_tabs->addStretch(1);
    list_tabButton << createTabButton(tr("Full song"), QStringLiteral("btn_sort_audio"), CATEGORY_STEP_AUDIO)
                   << createTabButton(tr("genre"), QStringLiteral("btn_sort_kind"), CATEGORY_STEP_KIND)
                   << createTabButton(tr("artist"), QStringLiteral("btn_sort_artist"), CATEGORY_STEP_ARTIST)
                   << createTabButton(tr("composer"), QStringLiteral("btn_sort_composer"), CATEGORY_STEP_COMPOSER);
    for (QPushButton *button : qAsConst(list_tabButton))
        hl_tabs->addWidget(button);
    hl_tabs->addSpacing(70);
    // Styled only once the list is complete, because tabStyle() finds the last tab by the list's
    // size. Styled while being added, each new tab after the first would count as the last one and
    // get right-hand corners.
    for (int i = 0; i < list_tabButton.size(); i++)
        list_tabButton.at(i)->setStyleSheet(tabStyle(i, false));

    list_audio = new MusicList_One();
    list_kind = new MusicList_Group(MusicList_Group::Type_Genre);
    list_artist = new MusicList_Group(MusicList_Group::Type_Artist);
    list_composer = new MusicList_Group(MusicList_Group::Type_Composer);
    // The stack becomes the parent of the lists added to it. They are later chosen by pointer, so
    // their order here is free, unlike that of the tabs.
    stackedWidget = new QStackedWidget();
    stackedWidget->addWidget(list_audio);
    stackedWidget->addWidget(list_kind);
    stackedWidget->addWidget(list_artist);
    stackedWidget->addWidget(list_composer);

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->setSpacing(0);
    vl_page->setAlignment(Qt::AlignTop);
    vl_page->addWidget(widget_btnCategory);
    vl_page->addSpacing(10);
    vl_page->addWidget(filter->filterPanel());
    vl_page->addWidget(stackedWidget);
}

QPushButton *MusicCategory::createTabButton(const QString &p_text, const QString &p_objectName, const QString &p_step)
{
    auto *button = new QPushButton(p_text);
    // tabStyle() builds its "#name" selectors from this object name, so it must be set and differ
    // from tab to tab.
    button->setObjectName(p_objectName);
    button->setFixedSize(125, 40);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty(CATEGORY_PROP_STEP, p_step);
    // qOverload<>() picks the slot without arguments, since the header also brings the base
    // class's slots of that name into scope.
    connect(button, &QPushButton::clicked, this, qOverload<>(&MusicCategory::slot_changedSubTabUI));
    return button;
}

QString MusicCategory::tabStyle(int p_index, bool p_flagSelected) const
{
    // A selected tab wears its hover colours at all times.
    const QString base = p_flagSelected ? CATEGORY_STYLE_BASE + CATEGORY_STYLE_HOVER : CATEGORY_STYLE_BASE;
    // For an unselected tab 1 this gives "#btn_sort_kind { base } #btn_sort_kind:hover { base
    // hover }". The hover part comes last because the later colour wins: its #FFFFFF replaces the
    // base's #CCCCCC. Of the four tabs, 0 rounds its left corners, 3 its right ones, and 1 and 2
    // stay square.
    const QString name = list_tabButton.at(p_index)->objectName();
    const bool flagFirst = p_index == 0;
    const bool flagLast = p_index == list_tabButton.size() - 1;
    if (!flagFirst && !flagLast)
        return QStringLiteral("#%1 { %2 } #%1:hover { %2%3 }").arg(name, base, CATEGORY_STYLE_HOVER);
    const QString corner = flagFirst ? CATEGORY_STYLE_LEFT : CATEGORY_STYLE_RIGHT;
    return QStringLiteral("#%1 { %2%3 } #%1:hover { %2%3%4 }").arg(name, base, corner, CATEGORY_STYLE_HOVER);
}

// Null for "audio", whose list is of another class, and for an unknown step, so callers from
// outside must check the result.
MusicList_Group *MusicCategory::getListGroup(const QString &p_contentStep) const
{
    if (p_contentStep == CATEGORY_STEP_KIND)
        return list_kind;
    if (p_contentStep == CATEGORY_STEP_ARTIST)
        return list_artist;
    if (p_contentStep == CATEGORY_STEP_COMPOSER)
        return list_composer;
    return nullptr;
}

void MusicCategory::setDataABSPage(QJsonObject p_data)
{
    // The base class goes first, since contentStep is read right after it has taken the message.
    AbstractPage::setDataABSPage(p_data);
    changedSubTab(contentStep.isEmpty() ? CATEGORY_STEP_AUDIO : contentStep);
}

void MusicCategory::changedSubTab(QString p_contentStep)
{
    contentStep = p_contentStep;
    // -1 equals no index, so with an unknown step the loop below gives every tab the plain style.
    int selected = -1;
    for (int i = 0; i < list_tabButton.size(); i++)
        if (list_tabButton.at(i)->property(CATEGORY_PROP_STEP).toString() == p_contentStep)
            selected = i;
    for (int i = 0; i < list_tabButton.size(); i++)
        list_tabButton.at(i)->setStyleSheet(tabStyle(i, i == selected));
    if (selected < 0)
        return;

    if (p_contentStep == CATEGORY_STEP_AUDIO) {
        list_audio->setInitData();
        stackedWidget->setCurrentWidget(list_audio);
        return;
    }
    MusicList_Group *group = getListGroup(p_contentStep);
    // Never null here: a matching tab was found and "audio" has already returned, which leaves the
    // three steps getListGroup() knows. The slot serves as the reload of the group list.
    group->slot_myPlaylistChanged();
    stackedWidget->setCurrentWidget(group);
}

void MusicCategory::slot_changedSubTabUI()
{
    // sender() is null when the slot is called directly rather than by a button's signal; there is
    // then no step to read.
    if (!sender())
        return;
    const QString step = sender()->property(CATEGORY_PROP_STEP).toString();
    changedSubTab(step);
    // A copy of the page's data with only the step replaced, so whoever receives the signal gets
    // the other entries as well.
    QJsonObject data = getDataJson();
    data.insert(KEY_CONTENT_STEP, step);
    emit clickedSubTab(data);
}

void MusicCategory::slot_clickedBtnFilter()
{
    filter->togglePanel();
}
