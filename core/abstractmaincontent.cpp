/*
 * Builds the frame of a section from the widgets that AbstractMainContentParts supplies and runs
 * its page history. A request to open a page is recorded by goToMoveNewOrderPage_subStep and then
 * shown by movePageOnly; back and next only move currentIndex and show the entry found there.
 * list_pageCode, list_pageData and currentIndex must change together, as one index reads both
 * lists. The backdrop is shown only over the full-screen page and is hidden at each page change.
 * Hover buttons go to the item popup, the playlist adder or a radio favourite request, whose reply
 * ends in slot_responseHttp.
 */
#include "core/abstractmaincontent.h"

#include "core/abstractmaincontentparts.h"
#include "core/constants.h"
#include "core/deviceapi.h"
#include "core/jsonutil.h"
#include "core/linker.h"
#include "core/networkhttp.h"
#include "core/pixmapblur.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The selector by object name keeps the colour on the bar area itself; a bare rule would pass down
// to its children, such as the banner.
const QString STYLE_TOP_AREA_DARK = QStringLiteral("#widget_lirkTubeBG { background-color:#171717; }");
const QString STYLE_TOP_AREA_CLEAR = QStringLiteral("#widget_lirkTubeBG {background-color:transparent;}");
const QString STYLE_TOP_AREA_DARK_AGAIN = QStringLiteral("#widget_lirkTubeBG {background-color:#171717;}");
const int BANNER_HEIGHT = 200;

// These ids come back with the reply and are the only thing that tells an add from a delete there.
const int HTTP_RADIO_FAV_ADD = 97;
const int HTTP_RADIO_FAV_DELETE = 98;
const int OPTYPE_RADIO_CHANNEL = 21;
const int BACKDROP_BLUR_RADIUS = 30;
const int BACKDROP_SHRINK = 4; // the blur runs on a smaller copy: the same look at a fraction of the cost

// The full-screen page's backdrop: the cover scaled to cover p_size (centred,
// cropped) and blurred once into a picture. A live blur effect on the label
// would be drawn again over whatever lies above it (the remote panel, the
// bars, the page's own cover and texts) each time part of it repaints.
QPixmap blurredBackdrop(const QPixmap &p_pixmap, const QSize &p_size)
{
    // A page of 1200x800 gives 300x200. The lower bound of 1x1 keeps a tiny page from rounding to
    // an empty size.
    const QSize small = (p_size / BACKDROP_SHRINK).expandedTo(QSize(1, 1));
    const QPixmap scaled = p_pixmap.scaled(small, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // Centres the crop: a square cover for 300x200 is scaled to 300x300, so the cut starts at (0,
    // 50) and drops 50 rows above and below.
    const QPoint topLeft((scaled.width() - small.width()) / 2, (scaled.height() - small.height()) / 2);
    // The radius shrinks with the picture: 30 / 4 = 7.5 on the small copy looks like 30 once
    // enlarged. The qreal cast matters, since whole-number division would give 7.
    const QPixmap blurred =
        PixmapBlur::blurred(scaled.copy(QRect(topLeft, small)), qreal(BACKDROP_BLUR_RADIUS) / BACKDROP_SHRINK);
    // The small copy already has the proportions of p_size apart from rounding, so ignoring the
    // ratio hits the exact size without visible distortion.
    return blurred.scaled(p_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

AbstractMainContent::AbstractMainContent(QWidget *parent)
    : QWidget(parent)
    , linker(Linker::getInstance())
{
    // Has to come before connectSignals, which connects to the parts object made here.
    setupUi();
    connectSignals();
}

AbstractMainContent::~AbstractMainContent() = default;

void AbstractMainContent::setupUi()
{
    setStyleSheet(QStringLiteral("background-color:#212121"));

    // Comes first, because the bars, the full-screen page and the adders used below are all taken
    // from it.
    parts = AbstractMainContentParts::create(this);
    proc_addPlaylist_music = parts->musicAdder();
    proc_addPlaylist_lirktube = parts->lirktubeAdder();
    topNaviBar = parts->topNaviBar();
    topMenuBar = parts->topMenuBar();
    playFullScreenRelation = parts->playFullScreen();

    widget_lirkTubeBG = new QWidget();
    widget_lirkTubeBG->setObjectName(QStringLiteral("widget_lirkTubeBG"));
    widget_lirkTubeBG->setStyleSheet(STYLE_TOP_AREA_DARK);
    widget_lirkTubeBG->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Made before the navigation bar is moved into the same parent: later siblings lie on top, so
    // the banner stays behind the bar.
    lb_banner = new QLabel(widget_lirkTubeBG);
    lb_banner->setStyleSheet(QStringLiteral("background-color:transparent;"));
    lb_banner->hide();
    QWidget *naviBar = parts->naviBarWidget();
    naviBar->setParent(widget_lirkTubeBG);
    // The bar is not in a layout. The area takes its height once, here, and the bar's width is set
    // by hand in resizeEvent and showEvent.
    widget_lirkTubeBG->setFixedHeight(naviBar->height());

    stackedWidget_content = new QStackedWidget();
    stackedWidget_content->setStyleSheet(QStringLiteral("background-color:transparent;"));
    stackedWidget_content->setMinimumWidth(944);
    addStackedPage(parts->playFullScreenWidget());
    // Until the section opens a page it shows an empty frame, not the
    // full-screen view with nothing to play.
    auto *widget_empty = new QWidget();
    widget_empty->setObjectName(QStringLiteral("widget_emptyFrame"));
    addStackedPage(widget_empty);
    // A stacked widget makes the first page added its current one, which here is the full-screen
    // page, so the empty frame must be chosen explicitly.
    stackedWidget_content->setCurrentWidget(widget_empty);

    vl_content = new QVBoxLayout();
    vl_content->setContentsMargins(0, 0, 0, 0);
    vl_content->setSpacing(0);
    vl_content->addWidget(widget_lirkTubeBG, 0, Qt::AlignTop);
    vl_content->addSpacing(1);
    vl_content->addWidget(parts->menuBarWidget(), 0, Qt::AlignTop);
    vl_content->addWidget(stackedWidget_content, 9);

    // One widget around bars and pages gives the backdrop a parent whose whole area it can fill,
    // behind both.
    sectionContent = new QWidget();
    sectionContent->setObjectName(QStringLiteral("sectionContent"));
    sectionContent->setLayout(vl_content);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(sectionContent);

    // Outside the layout, so showBackground has to size it. The shade is its child and therefore
    // lies over the picture: black at 180 of 255, about 71 percent.
    lb_bg = new QLabel(sectionContent);
    lb_bgShade = new QLabel(lb_bg);
    lb_bgShade->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,180);"));
    // As the youngest child it would cover the bars and pages; lowering puts it beneath them.
    lb_bg->lower();
    lb_bg->hide();
    lb_bgShade->hide();
}

// Page requests from the linker and from the parts both end in goToMoveNewOrderPage, so either
// kind enters the history. The remote button is passed on from signal to signal with no slot
// between.
void AbstractMainContent::connectSignals()
{
    connect(linker, &Linker::signal_connected, this, &AbstractMainContent::slot_linker_connectedDevice);
    connect(linker, &Linker::signal_showPlayScreenBG, this, &AbstractMainContent::slot_showBG);
    connect(linker, &Linker::signal_clickedHoverItem, this, &AbstractMainContent::slot_clickedHoverItem);
    connect(linker, &Linker::signal_clickedMovePage, this, &AbstractMainContent::goToMoveNewOrderPage);

    connect(parts, &AbstractMainContentParts::signal_mustChangeMainMenuAndMovePage, this,
            &AbstractMainContent::slot_mustChangeMainMenuAndMovePage);
    connect(parts, &AbstractMainContentParts::signal_movePage, this, &AbstractMainContent::goToMoveNewOrderPage);
    connect(parts, &AbstractMainContentParts::signal_clickedBack, this, &AbstractMainContent::goToBackPage);
    connect(parts, &AbstractMainContentParts::signal_clickedNext, this, &AbstractMainContent::goToNextPage);
    connect(parts, &AbstractMainContentParts::signal_clickedRemote, this, &AbstractMainContent::showRemoteWidget);
}

void AbstractMainContent::addStackedPage(QWidget *p_page)
{
    stackedWidget_content->addWidget(p_page);
}

void AbstractMainContent::search(QString text)
{
    Q_UNUSED(text)
}

void AbstractMainContent::setDataPlayFullScreen(QJsonObject p_data)
{
    parts->setDataPlayFullScreen(p_data);
}

void AbstractMainContent::setRemoteBtnSelected(bool flagSelected)
{
    parts->setRemoteBtnSelected(flagSelected);
}

// Records before showing, because a section's movePageOnly may open further pages; their entries
// then follow this one.
void AbstractMainContent::goToMoveNewOrderPage(QJsonObject p_data)
{
    const QString pageCode = p_data.value(KEY_PAGE_CODE).toString();
    goToMoveNewOrderPage_subStep(p_data);
    movePageOnly(pageCode, p_data);
}

void AbstractMainContent::goToMoveNewOrderPage_subStep(QJsonObject p_data)
{
    const QString pageCode = p_data.value(KEY_PAGE_CODE).toString();

    // A new page cuts the forward history.
    while (list_pageCode.size() - 1 > currentIndex) {
        // With four entries and currentIndex 1, two are dropped and the current one stays last. On
        // an empty history -1 > -1 is false and nothing is removed.
        list_pageCode.removeLast();
        list_pageData.removeLast();
    }

    // These two pages appear at most once in the history.
    if (pageCode == PAGECODE_PLAYFULLSCREEN || pageCode == PAGECODE_M_SEARCH) {
        const int earlier = list_pageCode.indexOf(pageCode);
        if (earlier >= 0) {
            list_pageCode.removeAt(earlier);
            list_pageData.removeAt(earlier);
            // The current entry was the last one, and removing one at or before it shifts it back
            // by one. Reopening S in [S, A, B] at index 2 leaves [A, B] at index 1; the append
            // below makes it [A, B, S] at index 2.
            currentIndex--;
        }
    }

    list_pageCode.append(pageCode);
    list_pageData.append(p_data);
    currentIndex++;

    // The new entry is always the last, so there is no way forward; back needs a second entry.
    parts->setHistoryButtons(list_pageCode.size() > 1, false);
}

void AbstractMainContent::goToBackPage()
{
    // Covers the first entry (0) as well as an empty history (-1).
    if (currentIndex < 1)
        return;
    currentIndex--;
    showHistoryEntry();
}

void AbstractMainContent::goToNextPage()
{
    if (currentIndex >= list_pageCode.size() - 1)
        return;
    currentIndex++;
    showHistoryEntry();
}

// Goes to movePageOnly directly: opening the page through goToMoveNewOrderPage would record it
// again and cut the forward entries.
void AbstractMainContent::showHistoryEntry()
{
    movePageOnly(list_pageCode.at(currentIndex), list_pageData.at(currentIndex));
    // The router may have opened pages meanwhile; the buttons follow the history as it is now.
    parts->setHistoryButtons(currentIndex > 0, currentIndex < list_pageCode.size() - 1);
}

// The base shows only the full-screen page; for other codes it clears the backdrop, reports the
// code and leaves the page to the overriding section. The backdrop returns when slot_showBG is
// called.
void AbstractMainContent::movePageOnly(QString pageCode, QJsonObject data)
{
    Q_UNUSED(data)
    hideBackground();
    emit changedSubMenu(pageCode);

    if (pageCode == PAGECODE_PLAYFULLSCREEN) {
        parts->showFullScreenMenu(pageCode);
        emit signal_getCurrPlayData();
        stackedWidget_content->setCurrentWidget(parts->playFullScreenWidget());
    }
}

void AbstractMainContent::showBackground()
{
    // A picture can be announced while another page is open; without this check the backdrop and
    // clear bars would appear there too.
    if (stackedWidget_content->currentWidget() != parts->playFullScreenWidget())
        return;
    // Sized at each showing, since no layout keeps these labels in step with the section.
    lb_bg->resize(sectionContent->size());
    lb_bgShade->resize(sectionContent->size());
    lb_bg->show();
    lb_bgShade->show();
    setTopAreaTransparent(true);
}

void AbstractMainContent::hideBackground()
{
    lb_bg->hide();
    lb_bgShade->hide();
    setTopAreaTransparent(false);
}

void AbstractMainContent::setTopAreaTransparent(bool flagTransparent)
{
    widget_lirkTubeBG->setStyleSheet(flagTransparent ? STYLE_TOP_AREA_CLEAR : STYLE_TOP_AREA_DARK_AGAIN);
    parts->setMenuBarTransparent(flagTransparent);
}

void AbstractMainContent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    parts->setNaviBarWidth(widget_lirkTubeBG->width());
    if (flagShowBanner) {
        // Scaled from the untouched original each time, so repeated resizing does not wear the
        // picture down. For a width of 1000 a 2000x300 banner becomes 1333x200, and the label cuts
        // off what exceeds the area.
        lb_banner->setPixmap(pixmap_banner.scaled(widget_lirkTubeBG->width(), BANNER_HEIGHT,
                                                  Qt::KeepAspectRatioByExpanding, Qt::FastTransformation));
        lb_banner->resize(widget_lirkTubeBG->size());
    }
    // The backdrop was blurred for the old size, so it is hidden until showBackground runs again.
    lb_bg->hide();
    lb_bgShade->hide();
}

void AbstractMainContent::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    parts->setNaviBarWidth(widget_lirkTubeBG->width());
}

// Does nothing here; the connection made in the base constructor still reaches a section's
// override, because the slot is virtual.
void AbstractMainContent::slot_linker_connectedDevice()
{
}

// Every hover button of an item: the item's popup is made anew, then shown,
// played through, or the item handed to the section's playlist adder.
void AbstractMainContent::slot_clickedHoverItem(QString p_code, QJsonObject p_jsonData)
{
    // A code the item brings along is kept; only a missing one is filled in, and before the popup
    // is made, so that the popup gets it too.
    if (!p_jsonData.contains(KEY_MAIN_CODE))
        p_jsonData.insert(KEY_MAIN_CODE, parts->menuBarMainMenuCode());

    parts->newItemPopup(p_jsonData);

    if (p_code == BTN_MORE) {
        parts->showItemPopupAtCursor();
    } else if (p_code == BTN_PLAY) {
        parts->playItemPopup();
    } else if (p_code == BTN_FAV) {
        // Only radio channels are handled here. The type must be a JSON number: a missing key or
        // the text "21" fails isDouble and the click has no effect.
        const QJsonValue opType = p_jsonData.value(KEY_OP_TYPE);
        if (opType.isDouble() && opType.toDouble() == OPTYPE_RADIO_CHANNEL && p_jsonData.contains("data_fav")
            && p_jsonData.contains("flagFavorChannel"))
            requestRadioFavorite(p_jsonData.value("flagFavorChannel").toBool(),
                                 JsonUtil::getJsonObject(p_jsonData, "data_fav"));
    } else if (p_code == QLatin1String("addPlayList")) {
        parts->addItemToPlaylist(mainMenuCode, p_jsonData);
    }
}

void AbstractMainContent::requestRadioFavorite(bool flag, QJsonObject fav)
{
    auto *http = NetworkHttp::create(this, &AbstractMainContent::slot_responseHttp);
    // The change travels on the request object, so that a refusal can hand back exactly the
    // favourite it concerned.
    http->setProperty("radioFav", fav);
    // Both cases send the same address and body; flag only picks the id and is not sent.
    http->request(flag ? HTTP_RADIO_FAV_ADD : HTTP_RADIO_FAV_DELETE,
                  DeviceApi::controlUrl(DeviceApi::set_radio_fav_url).toString(QUrl::FullyEncoded),
                  QJsonObject{{"fav", fav}}, true, false);
}

// Relies on sender() being the request object, so it must be reached through that object's signal
// and not by a direct call.
void AbstractMainContent::slot_responseHttp(int p_id, QJsonObject p_jsonObject)
{
    if (p_id == HTTP_RADIO_FAV_ADD || p_id == HTTP_RADIO_FAV_DELETE) {
        // The ok flag alone is not enough: a reply without "status" counts as refused.
        if (JsonUtil::isFlagOk(p_jsonObject) && p_jsonObject.contains("status"))
            emit linker->signal_changedRadioFavorChannel(p_id == HTTP_RADIO_FAV_ADD);
        else
            radioFavoriteRefused(p_id == HTTP_RADIO_FAV_ADD, sender()->property("radioFav").toJsonObject());
    }
    // Deleted later, not at once, because the object is still in the middle of emitting the signal
    // that led here.
    sender()->deleteLater();
}

void AbstractMainContent::radioFavoriteRefused(bool p_flagChangedInFavor, QJsonObject p_fav)
{
    Q_UNUSED(p_flagChangedInFavor)
    Q_UNUSED(p_fav)
}

void AbstractMainContent::slot_showBG(QPixmap pixmap)
{
    // With a null picture or an empty section the previous backdrop stays and is shown again.
    if (!pixmap.isNull() && !size().isEmpty())
        lb_bg->setPixmap(blurredBackdrop(pixmap, size()));
    showBackground();
}

void AbstractMainContent::slot_playlistClickedMusic(int p_playlistno)
{
    parts->choosePlaylistMusic(p_playlistno);
}

void AbstractMainContent::slot_newPlaylistNameEditedMusic(QString p_name)
{
    parts->nameNewPlaylistMusic(p_name);
}

void AbstractMainContent::slot_playlistClickedLirktube(int p_playlistno)
{
    parts->choosePlaylistLirktube(p_playlistno);
}

void AbstractMainContent::slot_newPlaylistNameEditedLirktube(QString p_name)
{
    parts->nameNewPlaylistLirktube(p_name);
}

// Changing the main menu is beyond a single section, so the request is passed outward as this
// section's own signal.
void AbstractMainContent::slot_mustChangeMainMenuAndMovePage(int p_mainMenuCode, QJsonObject p_data)
{
    emit signal_mustChangeMainMenuAndMovePage(p_mainMenuCode, p_data);
}
