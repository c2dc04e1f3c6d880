/*
 * Lets the user pick a theme by tab and a tag by button, and opens the album list for that tag.
 * The theme code comes in through setJsonObject_forData or a tab click; requestTags then empties
 * the grid and asks a fresh client for the theme's tags, and the reply adds one button per tag.
 * Buttons carry their index into list_tag, so grid and list must be filled and emptied together.
 * On activation flagNeedReload decides whether the tags are requested, while a click on another
 * tab requests them at once.
 */
#include "bugs/bugsthemeschoose.h"

#include "bugs/convertdata.h"
#include "bugs/datacommon_bugs.h"
#include "bugs/procbugsapi.h"
#include "widget/flowlayout.h"
#include "widget/outsidetext.h"
#include "widget/segmenttabwidget.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace bugs {

namespace {

const QSize TAG_BUTTON_SIZE(524, 70);

// Where the theme of p_code stands in the theme list; 0 when it is not there.
int themeIndexOf(const QVariant &p_code)
{
    const QList<FilterOptData> &themes = DataCommon_Bugs::instance()->list_theme;
    for (int i = 0; i < themes.size(); ++i) {
        // Codes are compared as text, so a code held as the number 7 matches one held as the
        // string 7.
        if (themes.at(i).opt_code.toString() == p_code.toString())
            return i;
    }
    return 0;
}

} // namespace

BugsThemesChoose::BugsThemesChoose(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

void BugsThemesChoose::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const FilterOptData theme = ConvertData::convertData_filterOptData(p_jsonObj);
    flagNeedReload = theme.opt_code.toString() != theme_code.toString();
    if (flagNeedReload) {
        theme_code = theme.opt_code;
        theme_name = theme.opt_name;
    }
}

void BugsThemesChoose::setUIControl()
{
    addMainTitle(tr("Genre/Theme"));

    segmentTab = new SegmentTabWidget;
    QStringList names;
    for (const FilterOptData &theme : qAsConst(DataCommon_Bugs::instance()->list_theme))
        names << theme.opt_name;
    segmentTab->setTabNames(names);
    segmentTab->setSelectedIndex(0);
    connect(segmentTab, &SegmentTabWidget::signal_clicked, this, &BugsThemesChoose::slot_segmentTag_clicked);

    auto *hl_filter = new QHBoxLayout;
    hl_filter->setContentsMargins(0, 0, 0, 0);
    hl_filter->setSpacing(0);
    // The leading stretch pushes the tabs to the right, where they end 77 pixels before the edge.
    hl_filter->addStretch();
    hl_filter->addWidget(segmentTab, 0, Qt::AlignVCenter);
    hl_filter->addSpacing(77);
    auto *widget_forFilter = new QWidget;
    widget_forFilter->setObjectName("widget_forFilter");
    widget_forFilter->setStyleSheet("#widget_forFilter { background-color:#171717; }");
    widget_forFilter->setFixedHeight(70);
    widget_forFilter->setLayout(hl_filter);
    box_mainTitle->addWidget(widget_forFilter);
    addTitleUnderline();

    flowLayout_tags = new FlowLayout(0, 22, 0);
    flowLayout_tags->setSizeConstraint(QLayout::SetMinimumSize);
    auto *widget_tags = new QWidget;
    widget_tags->setContentsMargins(0, 0, 10, 0);
    widget_tags->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    widget_tags->setLayout(flowLayout_tags);
    box_contents->addWidget(widget_tags, 0, Qt::AlignTop);
    addSpacing_contents();

    // A body built anew (after a logout) asks for its theme's tags again.
    list_tag.clear();
    flagNeedReload = true;
}

void BugsThemesChoose::setActivePage_bugs()
{
    // The gate is asked first because setUIControl raises flagNeedReload: a body built on the way
    // is then still seen as needing its tags.
    if (!passLoginGate() || !flagNeedReload)
        return;
    flagNeedReload = false;
    segmentTab->setSelectedIndex(themeIndexOf(theme_code));
    requestTags();
}

void BugsThemesChoose::clearTags()
{
    if (tagClient)
        tagClient->deleteLater();
    // deleteLater leaves the client alive until the event loop runs, so the pointer is cleared by
    // hand and a reply in between fails the sender check.
    tagClient = nullptr;
    UiUtil::clearLayout(flowLayout_tags);
    list_tag.clear();
}

void BugsThemesChoose::requestTags()
{
    clearTags();
    tagClient = newBugsClient();
    connect(tagClient, &ProcBugsAPI::completeReq_list_tags_in_theme, this,
            &BugsThemesChoose::slot_applyResult_tags_in_theme);
    tagClient->request_getList_tagsInTheme(theme_code.toString());
}

void BugsThemesChoose::slot_segmentTag_clicked(int clickedIndex)
{
    const QList<FilterOptData> &themes = DataCommon_Bugs::instance()->list_theme;
    // A click on the theme already held returns here, which keeps its grid and any request under
    // way.
    if (!flagUiBuilt || clickedIndex < 0 || clickedIndex >= themes.size()
        || themes.at(clickedIndex).opt_code.toString() == theme_code.toString())
        return;
    theme_code = themes.at(clickedIndex).opt_code;
    theme_name = themes.at(clickedIndex).opt_name;
    if (scrollArea)
        scrollArea->verticalScrollBar()->setValue(0);
    requestTags();
}

void BugsThemesChoose::slot_applyResult_tags_in_theme(QList<bugs::BugsTag> p_list_tag)
{
    // Only the tags of the theme shown, once: an earlier theme's answer is dropped.
    if (!sender() || sender() != tagClient || !isReplyForBody(sender()))
        return;
    // The client is the sender of the running signal, so it is deleted later rather than inside
    // its own call; with tagClient null, a second reply from it is dropped.
    tagClient->deleteLater();
    tagClient = nullptr;
    const int start = list_tag.size();
    list_tag.append(p_list_tag);
    for (int i = 0; i < p_list_tag.size(); ++i) {
        QLabel *label = OutsideText::createLabel("#" + p_list_tag.at(i).tag_nm);
        // The label covers the whole button, so its background stays transparent for the hover
        // colour to show.
        label->setStyleSheet("background-color:transparent; font-size:18px; padding-top:8px; padding-left:5px; "
                             "color:#ffffff; border-bottom:2px solid #333333;");
        label->setFixedSize(TAG_BUTTON_SIZE);
        auto *hl_tag = new QHBoxLayout;
        hl_tag->setContentsMargins(0, 0, 0, 0);
        hl_tag->setSpacing(0);
        hl_tag->addWidget(label);

        auto *button = new QPushButton;
        // The tag's position in list_tag: after a cleared list, start is 0 and twelve tags get 0
        // to 11.
        button->setProperty("idx", start + i);
        button->setLayout(hl_tag);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(".QPushButton{ background-color:transparent; } "
                              ".QPushButton:hover { background-color:#4d4d4d; } ");
        button->setFixedSize(TAG_BUTTON_SIZE);
        connect(button, &QPushButton::clicked, this, &BugsThemesChoose::slot_tagBtnClicked);
        flowLayout_tags->addWidget(button);
    }
}

void BugsThemesChoose::slot_tagBtnClicked()
{
    // Without a sender the index is -1, and the range check returns before list_tag is read.
    const int index = sender() ? sender()->property("idx").toInt() : -1;
    if (index < 0 || index >= list_tag.size())
        return;
    PageInfo_PDAlbumAllView info;
    info.sortOpt = QStringLiteral("Recent");
    info.tag_ids = QString::number(list_tag.at(index).tag_id);
    info.mainTitle = list_tag.at(index).tag_nm;
    movePage_pdAlbumAllView(info);
}

} // namespace bugs
