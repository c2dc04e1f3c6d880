/*
 * Builds a titled row whose body is a two-page stack, page 0 for a text message and page 1 for the
 * tiles. The stack's current index alone tells which of the two is showing. To fill the row, a
 * caller empties it with clearTiles or showMessage, adds the tiles one by one, then calls
 * showTiles, which measures them and turns the page. The layout, the tile widget and the scroll
 * area are built once in the constructor and reused for each filling.
 */
#include "setting/mypageplaylistsection.h"

#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScroller>
#include <QStackedWidget>
#include <QVBoxLayout>

MyPagePlaylistSection::MyPagePlaylistSection(const Look &p_look, QWidget *parent)
    : QWidget(parent)
{
    setStyleSheet(QStringLiteral("border:0px;"));
    lb_message = new QLabel(p_look.firstMessage);
    lb_message->setAlignment(Qt::AlignCenter);
    lb_message->setFixedHeight(p_look.messageHeight);
    lb_message->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    lb_message->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));

    stackedWidget = new QStackedWidget();
    // The order of these two calls sets the page numbers that clearTiles, showTiles and
    // isShowingTiles rely on: 0 is the message, 1 the tiles.
    stackedWidget->addWidget(lb_message);
    stackedWidget->addWidget(createTileArea(p_look));

    auto *vl_section = new QVBoxLayout(this);
    vl_section->setContentsMargins(30, 0, 0, 0);
    vl_section->setSpacing(0);
    vl_section->addWidget(createHeader(p_look.title));
    vl_section->addWidget(stackedWidget);
}

QWidget *MyPagePlaylistSection::createHeader(const QString &p_title)
{
    lb_title = new QLabel(p_title);
    lb_title->setContentsMargins(10, 0, 0, 0);
    lb_title->setStyleSheet(QStringLiteral("font-size:20px;color:#FFFFFF;"));
    btn_viewAll = new QPushButton(tr("View All"));
    btn_viewAll->setObjectName(QStringLiteral("btn_viewAll"));
    btn_viewAll->setFlat(true);
    btn_viewAll->setCursor(Qt::PointingHandCursor);
    btn_viewAll->setStyleSheet(QStringLiteral("#btn_viewAll { font-size:18px;color:#CCCCCC;background-color:transparent;"
                                              "border:0px; } #btn_viewAll:hover { color:#B18658; }"));
    return UiUtil::createTitleRow(lb_title, btn_viewAll, QMargins(0, 0, 28, 0));
}

QWidget *MyPagePlaylistSection::createTileArea(const Look &p_look)
{
    widget_tiles = new QWidget();
    hl_tiles = new QHBoxLayout(widget_tiles);
    // The scroll area does not resize its widget, so the layout has to do it: with SetFixedSize
    // widget_tiles takes the layout's size hint and widens as tiles join. Without it, tiles added
    // later would be squeezed into the old width.
    hl_tiles->setSizeConstraint(QLayout::SetFixedSize);
    hl_tiles->setSpacing(p_look.tileSpacing);
    hl_tiles->setContentsMargins(p_look.tileMargins);
    hl_tiles->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto *area = new QScrollArea();
    area->setWidget(widget_tiles);
    area->setWidgetResizable(false);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFrameShape(QFrame::NoFrame);
    area->setMinimumHeight(p_look.messageHeight);
    scrollArea_tiles = area;
    messageHeight = p_look.messageHeight;
    // Both scroll bars are off, so a drag with the left button is what moves the row.
    QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    return area;
}

QString MyPagePlaylistSection::title() const
{
    return lb_title->text();
}

void MyPagePlaylistSection::showMessage(const QString &p_message)
{
    clearTiles();
    OutsideText::setLabel(lb_message, p_message);
}

void MyPagePlaylistSection::clearTiles()
{
    UiUtil::clearLayout(hl_tiles);
    // The label keeps its text, so clearTiles alone brings back the last message.
    stackedWidget->setCurrentIndex(0);
}

void MyPagePlaylistSection::addTile(QWidget *p_tile)
{
    hl_tiles->addWidget(p_tile);
}

void MyPagePlaylistSection::showTiles()
{
    // As tall as the tiles with their titles, never less than the message.
    widget_tiles->adjustSize();
    // The height is taken at this moment, so tiles added afterwards need another showTiles. With a
    // message height of 200, tiles of 260 give 260 and tiles of 150 give 200.
    scrollArea_tiles->setFixedHeight(qMax(messageHeight, widget_tiles->sizeHint().height()));
    stackedWidget->setCurrentIndex(1);
}

bool MyPagePlaylistSection::isShowingTiles() const
{
    return stackedWidget->currentIndex() == 1;
}

QString MyPagePlaylistSection::messageText() const
{
    return lb_message->text();
}

int MyPagePlaylistSection::tileCount() const
{
    return hl_tiles->count();
}
