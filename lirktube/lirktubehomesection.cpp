/*
 * Builds one titled row of tiles and switches its stack between a login notice, a message and the
 * tiles. The constructor assembles the stack from a Look; send() puts up the waiting text, and a
 * reply that passes the guard goes to the caller's handler, which can check it with an accept
 * method, add tiles and call showTiles(). New tiles come into view with showTiles(), which also
 * fits the row's height to them. showMessage() goes the other way and empties the row first.
 */
#include "lirktube/lirktubehomesection.h"

#include "lirktube/lirktubetiles.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"
#include "widget/verticalscrollarea.h"
#include "widget/focusringstyle.h"

#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QStackedWidget>
#include <QVBoxLayout>

LirkTubeHomeSection::LirkTubeHomeSection(const Look &p_look, QWidget *parent)
    : QWidget(parent)
{
    lb_message = new QLabel(p_look.message);
    lb_message->setAlignment(Qt::AlignCenter);
    lb_message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    lb_message->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));
    lb_message->setFixedHeight(p_look.messageHeight);

    stack = new QStackedWidget();
    // The page at index 0 is the one shown first: the login notice when the row has one, otherwise
    // the message. With loginHeight 0 both btn_login and widget_login stay null, so callers of
    // loginButton() must allow for that.
    if (p_look.loginHeight > 0)
        stack->addWidget(createLoginPane(p_look));
    stack->addWidget(lb_message);
    stack->addWidget(createTileRow());
    stack->setCurrentIndex(0);

    setObjectName(QStringLiteral("lirkTubeHomeSection"));
    setStyleSheet(QStringLiteral("#lirkTubeHomeSection { border:0px; }"));
    auto *vl_section = new QVBoxLayout(this);
    vl_section->setSpacing(0);
    vl_section->setContentsMargins(0, 0, 0, 0);
    vl_section->addWidget(createTitleRow(p_look));
    auto *vl_stack = new QVBoxLayout();
    vl_stack->setSpacing(0);
    vl_stack->setContentsMargins(p_look.stackMargins);
    vl_stack->addWidget(stack);
    vl_section->addLayout(vl_stack);
}

QWidget *LirkTubeHomeSection::createTitleRow(const Look &p_look)
{
    // A menu section is named by the cloud.
    lb_title = OutsideText::createLabel(p_look.title);
    lb_title->setStyleSheet(p_look.titleStyle);
    btn_viewAll = new QPushButton(tr("View All"));
    btn_viewAll->setStyleSheet(p_look.viewAllStyle);
    btn_viewAll->setCursor(Qt::PointingHandCursor);
    QWidget *row = UiUtil::createTitleRow(lb_title, btn_viewAll, QMargins(0, 10, 28, 0));
    row->layout()->setAlignment(p_look.titleAlignment);
    return row;
}

QWidget *LirkTubeHomeSection::createLoginPane(const Look &p_look)
{
    auto *label = new QLabel(p_look.loginText);
    label->setStyleSheet(QStringLiteral("background-color:transparent;color:#FFFFFF;font-size:18px;"));
    btn_login = new QPushButton(tr("Login"));
    btn_login->setFixedSize(140, 40);
    btn_login->setStyleSheet(p_look.loginStyle);
    FocusRingStyle::setShapeRadius(btn_login, 20);
    // Both looks outline it in gold.
    FocusRingStyle::setOutline(btn_login, QColor(0xB1, 0x86, 0x58));
    btn_login->setCursor(Qt::PointingHandCursor);
    widget_login = UiUtil::createNotice(label, btn_login, 30);
    widget_login->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    widget_login->setFixedHeight(p_look.loginHeight);
    return widget_login;
}

QScrollArea *LirkTubeHomeSection::createTileRow()
{
    widget_tiles = new QWidget();
    hl_tiles = new QHBoxLayout(widget_tiles);
    hl_tiles->setSpacing(0);
    hl_tiles->setContentsMargins(0, 0, 0, 0);
    // SetFixedSize ties the widget's size to the layout's size hint, so the row grows with its
    // tiles; the scroll area does not stretch it, as widgetResizable is off.
    hl_tiles->setSizeConstraint(QLayout::SetFixedSize);

    scroll_tiles = new QScrollArea();
    scroll_tiles->setWidget(widget_tiles);
    scroll_tiles->setWidgetResizable(false);
    scroll_tiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_tiles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_tiles->setStyleSheet(QStringLiteral("margin-bottom:0px;"));
    scroll_tiles->setFrameShape(QFrame::NoFrame);
    // No scroll bar: the row is dragged sideways with the left button.
    QScroller::grabGesture(scroll_tiles->viewport(), QScroller::LeftMouseButtonGesture);
    return scroll_tiles;
}

void LirkTubeHomeSection::send(QObject *p_context, const LirkTubeRequests::Request &p_request,
                               const QString &p_waitText, LirkTubeRequests::Handler p_apply)
{
    // Checked before anything changes: a request that cannot leave neither replaces the row's
    // content nor takes a new token, so a reply still under way stays current.
    if (!LirkTubeRequests::isSendable(p_request))
        return;
    showMessage(p_waitText);
    // The token is taken before sending and captured with the handler. If the row sends A and then
    // B, A's token is no longer current and its reply is dropped, whichever arrives first.
    const StaleReplyGuard::Token token = replyGuard.begin();
    LirkTubeRequests::send(p_context, p_request, [this, token, p_apply](const HttpResult &p_result) {
        if (replyGuard.isCurrent(token))
            p_apply(p_result);
    });
}

void LirkTubeHomeSection::showMessage(const QString &p_text)
{
    clearTiles();
    OutsideText::setLabel(lb_message, p_text);
    stack->setCurrentWidget(lb_message);
}

void LirkTubeHomeSection::clearTiles()
{
    UiUtil::clearLayout(hl_tiles);
}

void LirkTubeHomeSection::addTile(QWidget *p_tile)
{
    hl_tiles->addWidget(p_tile);
}

void LirkTubeHomeSection::showTiles()
{
    // The tiles are measured first, since the scroll area is then fixed to that height and has no
    // vertical bar to reach a part cut off. With no tiles the hint can be 0, and qMax keeps the
    // area at least 1 pixel high.
    widget_tiles->adjustSize();
    scroll_tiles->setFixedHeight(qMax(widget_tiles->sizeHint().height(), 1));
    stack->setCurrentWidget(scroll_tiles);
}

QString LirkTubeHomeSection::title() const
{
    return lb_title->text();
}

QString LirkTubeHomeSection::message() const
{
    return lb_message->text();
}

bool LirkTubeHomeSection::isShowingLogin() const
{
    // A row without a login notice has a null widget_login, and the first test makes it answer
    // false.
    return widget_login && stack->currentWidget() == widget_login;
}

bool LirkTubeHomeSection::isShowingTiles() const
{
    return stack->currentWidget() == scroll_tiles;
}

int LirkTubeHomeSection::tileCount() const
{
    return hl_tiles->count();
}

QList<QWidget *> LirkTubeHomeSection::tiles() const
{
    return LirkTubeTiles::widgetsOf(hl_tiles);
}

// Two nested columns are used so that the caller can append sections to the returned one and still
// have them land above the stretch that closes the outer one.
QVBoxLayout *LirkTubeHomeSection::fillPage(QWidget *p_page, int p_leftMargin, QScrollArea **p_scrollArea)
{
    auto *widget_sections = new QWidget();
    widget_sections->setContentsMargins(p_leftMargin, 0, 0, 0);
    auto *vl_page_content = new QVBoxLayout(widget_sections);
    vl_page_content->setSpacing(0);
    vl_page_content->setContentsMargins(0, 0, 0, 0);
    auto *vl_sections = new QVBoxLayout();
    vl_sections->setSpacing(0);
    vl_sections->setContentsMargins(0, 0, 0, 0);
    vl_page_content->addLayout(vl_sections);
    // The sections keep their own heights on a page taller than they are.
    vl_page_content->addStretch(1);

    auto *scrollArea = new VerticalScrollArea();
    scrollArea->setWidget(widget_sections);
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("border:0px;"));
    auto *vl_page = new QVBoxLayout(p_page);
    vl_page->setSpacing(0);
    vl_page->setContentsMargins(0, 0, 0, 0);
    vl_page->addWidget(scrollArea);
    if (p_scrollArea)
        *p_scrollArea = scrollArea;
    return vl_sections;
}

bool LirkTubeHomeSection::acceptFriendsReply(const HttpResult &p_result)
{
    if (!p_result.ok || !p_result.json.contains(QLatin1String("totalcount"))) {
        showMessage(tr("Unable to verify My Friends Playlist Information."));
        return false;
    }
    // The count decides emptiness here, not the array: a "totalcount" of 0 and one of "0" both
    // lead to the empty text through countOf().
    if (countOf(p_result.json.value(QLatin1String("totalcount"))) == 0) {
        showMessage(tr("There is no Friends Playlist."));
        return false;
    }
    if (!p_result.json.contains(QLatin1String("playlists")))
        return false;
    clearTiles();
    return true;
}

bool LirkTubeHomeSection::acceptMyPlaylistsReply(const HttpResult &p_result)
{
    if (!p_result.ok || !p_result.json.contains(QLatin1String("playlists"))) {
        showMessage(tr("Unable to verify My Playlist Information."));
        return false;
    }
    // No count is read here: the array itself decides. A "playlists" value that is not an array
    // turns into an empty one and gets the same text.
    if (p_result.json.value(QLatin1String("playlists")).toArray().isEmpty()) {
        showMessage(tr("There is no My Playlist."));
        return false;
    }
    clearTiles();
    return true;
}

bool LirkTubeHomeSection::isTubePlaylist(const QJsonObject &p_playlist)
{
    return p_playlist.value(QLatin1String("type")).toString() == QLatin1String("youtube");
}

int LirkTubeHomeSection::countOf(const QJsonValue &p_value)
{
    // 12 and "12" both give 12; text that is not a whole number, such as "many", gives 0, as does
    // a missing value.
    return p_value.isString() ? p_value.toString().toInt() : p_value.toInt();
}
