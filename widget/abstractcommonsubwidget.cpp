/*
 * The common ground of the service pages: a title box above a contents box, with the contents
 * either scrolling or fixed, chosen once at construction. Subclasses fill both boxes through the
 * add and create builders, which append from top to bottom, so the order of the calls is the order
 * on the page. User input comes back through hooks that do nothing here. The rest serves item
 * menus and edit lists, whose covers arrive later and are matched to their rows by properties on
 * the downloader.
 */
#include "widget/abstractcommonsubwidget.h"

#include "core/filedownloader.h"
#include "widget/flowlayout.h"
#include "widget/pushbtn_withid.h"
#include "widget/toastmsg.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"
#include "widget/viewportfiller.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPixmapCache>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace common {

namespace {

const int CONTENTS_SPACING = 30;
const int EDIT_ROW_HEIGHT = 70;
const int EDIT_THUMBNAIL_SIZE = 60;
const int SEARCH_TRACK_LIST_HEIGHT = 350;
const QString DEFAULT_THUMBNAIL = ":images/def_mus_60.png";
const QString LINE_COLOUR = "#333333";
const QString STYLE_MAIN_TITLE = "font-size:26px; color:#FFFFFF; background-color:#171717;";
const QString STYLE_SUB_TITLE = "font-size:22px; color:#FFFFFF;";
const QString STYLE_SIDE_BUTTON = "QPushButton{background:transparent; color:#CCCCCC; font-size:20px;} "
                                  "QPushButton:hover{color:#B18658;}";
// The leading dot limits the rule to plain QPushButton objects; a subclass such as PushBtn_withID
// is not matched by it.
const QString STYLE_ROUND_BUTTON = ".QPushButton{ padding-left:37px; padding-right:37px; padding-top:10px; "
                                   "padding-bottom:10px;background:transparent;color:#FFFFFF;font-size:18px;"
                                   "border:2px solid #494949; border-radius:20px;}"
                                   ".QPushButton:hover {background-color:#BE905F;}";
// Properties of the cover downloaders of an edit list.
const char *PROP_INDEX = "index";
const char *PROP_IMAGE_URL = "album_image";

// Hiding the bars does not stop the scrolling: the wheel, a gesture or a set value still move the
// contents.
void setScrollAreaLook(QScrollArea *p_area)
{
    p_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p_area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    p_area->setStyleSheet("border:0px;");
}

} // namespace

AbstractCommonSubWidget::AbstractCommonSubWidget(MainUIType p_uiType, QWidget *parent)
    : QWidget(parent), uiType(p_uiType)
{
    // Both boxes are made before the branch below, because either setup method places them in the
    // page.
    box_mainTitle = new QVBoxLayout();
    box_mainTitle->setSpacing(0);
    box_mainTitle->setContentsMargins(0, 0, 0, 0);
    box_mainTitle->setAlignment(Qt::AlignTop);

    box_contents = new QVBoxLayout();
    box_contents->setSpacing(0);

    auto *vl_page = new QVBoxLayout(this);
    vl_page->setSpacing(0);
    vl_page->setContentsMargins(0, 0, 0, 0);
    // A type other than VerticalScroll makes no scroll area here, which is why the methods using
    // scrollArea test it first.
    if (uiType == VerticalScroll)
        setUIControl_verticalScroll(vl_page);
    else
        setUIControl_noneScroll(vl_page);
}

void AbstractCommonSubWidget::setUIControl_verticalScroll(QVBoxLayout *p_page)
{
    box_contents->setContentsMargins(0, 0, 0, 0);
    box_contents->setAlignment(Qt::AlignTop);
    auto *widget_contents = new QWidget();
    // The inset of 33 and 10 sits on the widget here and on the box itself in the other setup, so
    // contents start at the same place in both.
    widget_contents->setContentsMargins(33, 10, 0, 0);
    widget_contents->setLayout(box_contents);

    scrollArea = createVerticalScrollArea();
    scrollArea->setWidget(widget_contents);

    // The title box stays outside the scroll area and so keeps its place while the contents move.
    p_page->addLayout(box_mainTitle);
    p_page->addWidget(scrollArea);
    // This line is the first item of the title box. A title added later goes below it and brings a
    // line of its own.
    addTitleUnderline();
}

void AbstractCommonSubWidget::setUIControl_noneScroll(QVBoxLayout *p_page)
{
    box_contents->setContentsMargins(33, 10, 0, 0);
    p_page->setAlignment(Qt::AlignTop);
    p_page->addLayout(box_mainTitle);
    p_page->addLayout(box_contents);
    addTitleUnderline();
}

void AbstractCommonSubWidget::setActivePage()
{
    // A page shown again starts at its top rather than where it was left.
    if (scrollArea)
        scrollArea->verticalScrollBar()->setValue(0);
}

// This and the empty methods after it are hooks: a page supplies those it needs, and a call for
// one it leaves out has no effect.
void AbstractCommonSubWidget::setJsonObject_forData(const QJsonObject &)
{
}

void AbstractCommonSubWidget::slot_responseHttp(int, QJsonObject)
{
}

void AbstractCommonSubWidget::slot_clickBtn_subTitle_side(int)
{
}

void AbstractCommonSubWidget::slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode, int, int)
{
}

void AbstractCommonSubWidget::slot_editDelegate_thumbnailDownloaded_fotListWidget()
{
}

void AbstractCommonSubWidget::proc_wheelEvent_up()
{
}

void AbstractCommonSubWidget::proc_wheelEvent_down()
{
}

void AbstractCommonSubWidget::fillViewportByWheelPaging()
{
    // Gives the filler the same step as a turn of the wheel downwards, so a page loads more
    // through one method in both cases. Without a scroll area there is nothing to fill.
    if (scrollArea)
        new ViewportFiller(scrollArea, [this] { proc_wheelEvent_down(); });
}

void AbstractCommonSubWidget::wheelEvent(QWheelEvent *event)
{
    // A negative value means the wheel was turned down. A purely sideways turn gives 0 and calls
    // neither hook.
    const int delta = event->angleDelta().y();
    if (delta < 0)
        proc_wheelEvent_down();
    else if (delta > 0)
        proc_wheelEvent_up();
}

void AbstractCommonSubWidget::connect_clickedMovePage(QWidget *p_page, QObject *p_receiver, const char *p_slot)
{
    // Connected by name because QWidget itself has no such signal. The match is checked at run
    // time: a page without it gives a warning and no connection, and p_slot has to come from the
    // SLOT() macro.
    connect(p_page, SIGNAL(signal_clickedMovePage(const QJsonObject &)), p_receiver, p_slot);
}

// ---- builders ------------------------------------------------------------

void AbstractCommonSubWidget::addContentsWidget(QWidget *p_widget)
{
    box_contents->addWidget(p_widget, 0, Qt::AlignTop);
    addSpacing_contents();
}

void AbstractCommonSubWidget::addSpacing_contents()
{
    box_contents->addSpacing(CONTENTS_SPACING);
}

void AbstractCommonSubWidget::addTitleUnderline()
{
    QWidget *line = UiUtil::createLine(LINE_COLOUR, 1);
    line->setContentsMargins(0, 0, 0, 0);
    box_mainTitle->addWidget(line);
}

void AbstractCommonSubWidget::addMainTitle(QString p_title)
{
    addMainTitleLabel(p_title);
}

QLabel *AbstractCommonSubWidget::addMainTitleLabel(QString p_title)
{
    auto *label = new QLabel(p_title);
    label->setStyleSheet(STYLE_MAIN_TITLE);
    label->setContentsMargins(33, 20, 33, 19);
    box_mainTitle->addWidget(label);
    addTitleUnderline();
    return label;
}

// Adds a row with the title on the left and, when p_sideText is not empty, a button on the right.
// A click on it reports p_btnId to slot_clickBtn_subTitle_side(), so the ids have to differ within
// a page.
void AbstractCommonSubWidget::addSubTitleRow(QString p_title, QString p_sideText, int p_btnId)
{
    auto *lb_title = new QLabel(p_title);
    lb_title->setStyleSheet(STYLE_SUB_TITLE);

    auto *hl_row = new QHBoxLayout();
    hl_row->setSpacing(0);
    hl_row->setContentsMargins(0, 0, 0, 0);
    hl_row->setAlignment(Qt::AlignTop);
    hl_row->addWidget(lb_title, 0, Qt::AlignVCenter);
    QMargins room;
    if (!p_sideText.isEmpty()) {
        auto *btn_side = new tidal::PushBtn_withID(p_btnId);
        btn_side->setText(p_sideText);
        btn_side->setStyleSheet(STYLE_SIDE_BUTTON);
        room = UiUtil::keepRingOffLabel(btn_side);
        btn_side->setCursor(Qt::PointingHandCursor);
        connect(btn_side, &tidal::PushBtn_withID::btnClicked, this,
                &AbstractCommonSubWidget::slot_clickBtn_subTitle_side);
        // The stretch of 1 gives the button's cell all the width left over, and the alignment puts
        // the button at its right end.
        hl_row->addWidget(btn_side, 1, Qt::AlignRight | Qt::AlignVCenter);
    }

    auto *widget_row = new QWidget();
    // The row gives up as much margin as the button took, so titles with and without a button line
    // up. With a room of 4 on all sides the margins become 1, 29 and 1 in place of 5, 33 and 5; a
    // room of 8 above is held at 0.
    widget_row->setContentsMargins(0, qMax(0, 5 - room.top()), 33 - room.right(), qMax(0, 5 - room.bottom()));
    widget_row->setLayout(hl_row);
    box_contents->addWidget(widget_row, 0, Qt::AlignTop);
}

void AbstractCommonSubWidget::addDetailHeader(QWidget *p_header)
{
    box_contents->addWidget(p_header, 0, Qt::AlignTop);
    box_contents->addSpacing(30);
}

// The list comes back without a parent, so the caller has to place it in a layout. It does not own
// the delegate either, which the caller has to keep alive as long as the list.
QListWidget *AbstractCommonSubWidget::createListWidget(QAbstractItemDelegate *p_delegate)
{
    auto *list = new QListWidget();
    list->setContentsMargins(0, 0, 20, 0);
    list->setItemDelegate(p_delegate);
    list->setCursor(Qt::PointingHandCursor);
    // Its rows answer the mouse alone: as a Tab stop it took keys that did
    // nothing and showed no mark.
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setStyleSheet("border:none;");
    UiUtil::styleScrollBars(list);
    return list;
}

QListWidget *AbstractCommonSubWidget::addListWidget(QAbstractItemDelegate *p_delegate)
{
    QListWidget *list = createListWidget(p_delegate);
    addContentsWidget(list);
    return list;
}

FlowLayout *AbstractCommonSubWidget::createFlowLayout(int p_hSpacing, int p_vSpacing)
{
    auto *flow = new FlowLayout(0, p_hSpacing, p_vSpacing);
    // Keeps the holding widget at least as large as its tiles need, so that the contents around it
    // cannot squeeze them.
    flow->setSizeConstraint(QLayout::SetMinimumSize);
    // The caller gets the layout and not this widget; it is reached through parentWidget(), as
    // addFlowLayout() does, and has to be placed on the page.
    auto *widget = new QWidget();
    widget->setContentsMargins(0, 20, 5, 0);
    widget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    widget->setLayout(flow);
    return flow;
}

FlowLayout *AbstractCommonSubWidget::addFlowLayout(int p_hSpacing, int p_vSpacing)
{
    FlowLayout *flow = createFlowLayout(p_hSpacing, p_vSpacing);
    addContentsWidget(flow->parentWidget());
    return flow;
}

VerticalScrollArea *AbstractCommonSubWidget::createVerticalScrollArea()
{
    auto *area = new VerticalScrollArea();
    area->setWidgetResizable(true);
    setScrollAreaLook(area);
    area->setAlignment(Qt::AlignTop);
    return area;
}

// Returns the inner layout, to which the caller adds its tiles; the area around it is already on
// the page.
QHBoxLayout *AbstractCommonSubWidget::addHorizontalScroll(int p_height)
{
    auto *hl_items = new QHBoxLayout();
    hl_items->setSpacing(0);
    hl_items->setContentsMargins(0, 0, 0, 0);
    // Together with the area not resizing its widget, this lets the row grow to the full width of
    // its tiles. It can then be wider than the view, which is what makes it draggable.
    hl_items->setSizeConstraint(QLayout::SetFixedSize);
    auto *widget_items = new QWidget();
    widget_items->setContentsMargins(0, 10, 10, 0);
    widget_items->setLayout(hl_items);

    auto *area = new QScrollArea();
    area->setWidget(widget_items);
    area->setWidgetResizable(false);
    setScrollAreaLook(area);
    area->setContentsMargins(0, 0, 0, 0);
    area->setFixedHeight(p_height);
    // The row is dragged sideways with the left button; it has no scroll bar.
    QScroller::grabGesture(area, QScroller::LeftMouseButtonGesture);
    addContentsWidget(area);
    return hl_items;
}

QHBoxLayout *AbstractCommonSubWidget::addHorizontalScroll_forAlbum()
{
    return addHorizontalScroll(280);
}

QHBoxLayout *AbstractCommonSubWidget::addHorizontalScroll_forArtist()
{
    return addHorizontalScroll(220);
}

QHBoxLayout *AbstractCommonSubWidget::addHorizontalScroll_forPlaylist()
{
    return addHorizontalScroll(300);
}

QHBoxLayout *AbstractCommonSubWidget::addHorizontalScroll_forVideo()
{
    return addHorizontalScroll(250);
}

// Builds the five sections of a search page in their fixed order and returns their empty
// containers for the caller to fill. The section's number doubles as its button's id, so the click
// hook can tell which "view all" was pressed. With an empty viewAll text the rows have no buttons.
SearchSections AbstractCommonSubWidget::addSearchSections(const SearchSections::Titles &p_titles,
                                                          QAbstractItemDelegate *p_trackDelegate)
{
    SearchSections sections;
    addSubTitleRow(p_titles.tracks, p_titles.viewAll, SearchSections::Tracks);
    sections.tracks = addListWidget(p_trackDelegate);
    // The list has no scroll bar of its own, so its share of the page is fixed.
    sections.tracks->setFixedHeight(SEARCH_TRACK_LIST_HEIGHT);
    addSubTitleRow(p_titles.artists, p_titles.viewAll, SearchSections::Artists);
    sections.artists = addHorizontalScroll_forArtist();
    addSubTitleRow(p_titles.albums, p_titles.viewAll, SearchSections::Albums);
    sections.albums = addHorizontalScroll_forAlbum();
    addSubTitleRow(p_titles.playlists, p_titles.viewAll, SearchSections::Playlists);
    sections.playlists = addHorizontalScroll_forPlaylist();
    addSubTitleRow(p_titles.videos, p_titles.viewAll, SearchSections::Videos);
    sections.videos = addHorizontalScroll_forVideo();
    return sections;
}

QPixmap AbstractCommonSubWidget::getDefaultThumbnail()
{
    return QPixmap(DEFAULT_THUMBNAIL);
}

QString AbstractCommonSubWidget::getStyle_roundButton()
{
    return STYLE_ROUND_BUTTON;
}

// For a size of 3 the indexes 0 to 2 come back unchanged, while -1 and 3 give -1. With a size of 0
// no index passes.
int AbstractCommonSubWidget::checkIndex(int p_size, int p_index)
{
    return (p_index >= 0 && p_index < p_size) ? p_index : -1;
}

void AbstractCommonSubWidget::hideItemWidget(QLayout *p_layout, int p_index, int p_section)
{
    setItemWidgetVisible(p_layout, p_index, p_section, false);
}

void AbstractCommonSubWidget::showItemWidget(QLayout *p_layout, int p_index, int p_section)
{
    setItemWidgetVisible(p_layout, p_index, p_section, true);
}

// Changes the first tile that matches and stops there; when none matches, nothing happens.
void AbstractCommonSubWidget::setItemWidgetVisible(QLayout *p_layout, int p_index, int p_section, bool p_visible)
{
    if (!p_layout)
        return;
    for (int i = 0; i < p_layout->count(); ++i) {
        // The service tiles publish their index and section as properties.
        QWidget *item = p_layout->itemAt(i)->widget();
        // The test for a valid property is needed because a missing one reads as 0: without it, a
        // widget that has no section would pass for one of section 0. Spacers have no widget and
        // are skipped.
        if (item && item->property("section").isValid() && item->property("section").toInt() == p_section
            && item->property("index").toInt() == p_index) {
            item->setVisible(p_visible);
            return;
        }
    }
}

void AbstractCommonSubWidget::showToastMsg(QString p_text)
{
    ToastMsg::show(this, QString(), p_text);
}

// ---- item menu and edit lists ----------------------------------------------

void AbstractCommonSubWidget::makeObj_optMorePopup(QWidget *p_page, OptMoreTypes::PopupMenuMode p_mode,
                                                   OptMoreTypes::HeaderData p_header, int p_index, int p_section,
                                                   bool p_flagNoFavorite)
{
    // The choice goes to the page that asked, when it is one of these pages.
    auto *subWidget = qobject_cast<AbstractCommonSubWidget *>(p_page);
    // The page may be gone by the time a menu entry is chosen. The guarded pointer is then null
    // and the choice is dropped. A p_page of another kind makes this object the receiver.
    QPointer<AbstractCommonSubWidget> receiver(subWidget ? subWidget : this);
    OptMoreTypes::openPopup(p_page, p_mode, p_header, p_index, p_section, p_flagNoFavorite,
                            [receiver](OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) {
                                if (receiver)
                                    receiver->slot_optMorePopup_menuClicked(p_clickMode, p_index, p_section);
                            });
}

// Appends rows without clearing the list, so that long lists can be loaded in parts. p_startIndex
// is the number of rows already there.
void AbstractCommonSubWidget::fillEditListWidget(QWidget *p_page,
                                                 const QList<AbstractEditListDelegate::ItemEditData> &p_rows,
                                                 QListWidget *p_list, int p_startIndex, bool p_fixHeight)
{
    const QPixmap thumbnail = getDefaultThumbnail();
    for (int i = 0; i < p_rows.size(); ++i) {
        const AbstractEditListDelegate::ItemEditData &row = p_rows.at(i);
        auto *item = new QListWidgetItem();
        item->setData(Qt::UserRole, AbstractEditListDelegate::getObjectJson_itemEditData(row));
        item->setData(Qt::DecorationRole, thumbnail);
        if (!row.album_image.isEmpty()) {
            // Owned by the page, so a download still running goes away with it. The slot is looked
            // up by name on p_page, which therefore has to have it.
            auto *downloader = new FileDownloader(p_page);
            connect(downloader, SIGNAL(downloaded()), p_page,
                    SLOT(slot_editDelegate_thumbnailDownloaded_fotListWidget()));
            // The position in the whole list, not in this part: with a start of 50 the third new
            // row gets 52. Both properties are set before the address is handed over, because
            // applyThumbnail_forEditList() needs them to find the row.
            downloader->setProperty(PROP_INDEX, p_startIndex + i);
            downloader->setProperty(PROP_IMAGE_URL, row.album_image);
            downloader->setImageURL(QUrl(row.album_image));
        }
        p_list->addItem(item);
    }
    if (p_rows.isEmpty()) {
        p_list->hide();
        return;
    }
    p_list->show();
    // Covers the earlier rows as well: a start of 50 and 20 new rows give 70 * 70 = 4900 pixels,
    // so the list itself has nothing to scroll.
    if (p_fixHeight)
        p_list->setFixedHeight((p_startIndex + p_rows.size()) * EDIT_ROW_HEIGHT);
}

// Takes the rows of the whole list, not just the last part loaded, since the downloader's index
// counts from the first row.
void AbstractCommonSubWidget::applyThumbnail_forEditList(QObject *p_downloader, QListWidget *p_list,
                                                         const QList<AbstractEditListDelegate::ItemEditData> &p_rows)
{
    if (!p_downloader)
        return;
    // Asked for first, so that each early return below also frees the downloader. The deletion
    // waits for the event loop, which keeps the object usable until this method is done.
    p_downloader->deleteLater();
    auto *downloader = qobject_cast<FileDownloader *>(p_downloader);
    if (!downloader)
        return;

    const int index = downloader->property(PROP_INDEX).toInt();
    // The rows and the list are checked separately, as either may have become shorter since the
    // download began.
    if (checkIndex(p_rows.size(), index) < 0 || !p_list || !p_list->item(index))
        return;
    // A list filled again since holds other items at that index.
    const QString url = p_rows.at(index).album_image;
    if (url != downloader->property(PROP_IMAGE_URL).toString())
        return;
    QImage image;
    // Data that is not a readable image leaves the default picture in place.
    if (!image.loadFromData(downloader->downloadedData()))
        return;
    // Both sides are forced to 60, so a cover that is not square is squeezed rather than cut.
    const QPixmap pixmap = QPixmap::fromImage(image).scaled(EDIT_THUMBNAIL_SIZE, EDIT_THUMBNAIL_SIZE,
                                                            Qt::IgnoreAspectRatio, Qt::FastTransformation);
    p_list->item(index)->setData(Qt::DecorationRole, pixmap);
    // Stored under the plain address in its reduced size: a lookup by that address finds the 60 x
    // 60 picture, not the full cover.
    QPixmapCache::insert(url, pixmap);
}

} // namespace common
