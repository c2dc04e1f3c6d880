/*
 * Gives popups a common place and look: it finds the rectangle a popup may use, shifts its corner
 * to stay inside, turns cover bytes into a rounded picture, and builds the labels, columns, menus
 * and frame. The functions keep no state between calls. Widgets and layouts are created without a
 * parent, so the caller has to place or delete them; newHeaderRow and setFrame take over the
 * pieces handed to them.
 */
#include "playback/popuputil.h"

#include "core/global.h"
#include "widget/translucencyutil.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace PopupUtil {

namespace {
const int kCoverSize = 60;
const int kCoverRadius = 2;
const int kTextWidth = 190;

// Used in two ways: setFrame puts the rules on the frame, from where they reach a menu inside it,
// while styleQueueMenu puts them on the menu itself.
const QString kMenuRules = QStringLiteral(
    "QMenu { font-size:14px;color:#CCCCCC;background-color:transparent; } "
    "QMenu::item { padding-left:25px;padding-top:12px;padding-bottom:12px;background-color:transparent; } "
    "QMenu::item:selected { background-color:#4D4D4D; }");

QLabel *newTextLabel(const QString &p_style)
{
    auto *label = new QLabel();
    label->setStyleSheet(p_style);
    label->setFixedWidth(kTextWidth);
    return label;
}
} // namespace

// Falls back from the window to the screen under the pointer, then to the primary screen. A null
// from both screen lookups gives an empty rectangle.
QRect windowArea(const QPoint &p_cursor)
{
    const QRect window(global.windowGeometry.x, global.windowGeometry.y, global.windowGeometry.width,
                       global.windowGeometry.height);
    if (!window.isEmpty())
        return window;
    const QScreen *screen = QGuiApplication::screenAt(p_cursor);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// With an area of 1000 x 600 at (0, 0), a margin of 10 and a popup of 200 x 300 at (900, 500),
// right is 990 and bottom 590; 90 px are left both ways, so the corner becomes (700, 290).
QPoint atCursor(const QPoint &p_cursor, const QSize &p_size, const QRect &p_area, int p_margin)
{
    const int right = p_area.x() + p_area.width() - p_margin;
    const int bottom = p_area.y() + p_area.height() - p_margin;
    int x = p_cursor.x();
    int y = p_cursor.y();
    if (right - x < p_size.width())
        x -= p_size.width();
    if (bottom - y < p_size.height())
        y = bottom - p_size.height();
    // A popup larger than the window still shows its top-left part.
    return QPoint(qMax(x, p_area.x()), qMax(y, p_area.y()));
}

QPixmap coverPixmap(const QByteArray &p_bytes)
{
    QImage image;
    if (!image.loadFromData(p_bytes))
        return QPixmap();
    // The proportions are kept, so a 120 x 60 picture becomes 60 x 30 and is drawn 15 px down,
    // with transparent bands above and below.
    const QPixmap scaled =
        QPixmap::fromImage(image).scaled(kCoverSize, kCoverSize, Qt::KeepAspectRatio, Qt::FastTransformation);

    QPixmap canvas(kCoverSize, kCoverSize);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Qt 5.15 folds high-quality antialiasing into Antialiasing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QPainterPath clip;
    clip.addRoundedRect(0, 0, kCoverSize, kCoverSize, kCoverRadius, kCoverRadius, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    painter.drawPixmap(0, (kCoverSize - scaled.height()) / 2, scaled);
    painter.end();
    return canvas;
}

QLabel *newCoverLabel()
{
    auto *label = new QLabel();
    label->setFixedSize(kCoverSize, kCoverSize);
    label->setScaledContents(true);
    label->setStyleSheet(QStringLiteral("background-color:#000000;"));
    return label;
}

QLabel *newTitleLabel()
{
    return newTextLabel(QStringLiteral("font-size:18px;color:white;"));
}

QLabel *newSubTitleLabel()
{
    return newTextLabel(QStringLiteral("font-size:16px;color:#777777;"));
}

QWidget *newHeaderRow(QLabel *p_cover, QLayout *p_texts)
{
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->addSpacing(21);
    row->addWidget(p_cover);
    row->addSpacing(8);
    row->addLayout(p_texts);
    row->addSpacing(8);

    auto *header = new QWidget();
    header->setObjectName(QStringLiteral("widget_topAlbumInfo"));
    header->setFixedHeight(90);
    header->setStyleSheet(QStringLiteral("#widget_topAlbumInfo { border-bottom:1px solid #4D4D4D; border-radius:0px; }"));
    header->setLayout(row);
    return header;
}

QVBoxLayout *newColumn()
{
    auto *column = new QVBoxLayout();
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setSizeConstraint(QLayout::SetFixedSize);
    return column;
}

QMenu *newEmbeddedMenu(int p_width)
{
    auto *menu = new QMenu();
    // A QMenu is a popup window by default; as a plain widget it can sit in a layout inside the
    // frame.
    menu->setWindowFlags(Qt::Widget);
    menu->setFixedWidth(p_width);
    menu->setContentsMargins(0, 0, 0, 0);
    menu->setCursor(Qt::PointingHandCursor);
    return menu;
}

void styleQueueMenu(QMenu *p_menu)
{
    p_menu->setFixedWidth(388);
    p_menu->setContentsMargins(0, 0, 0, 0);
    p_menu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    TranslucencyUtil::setGround(p_menu);
    p_menu->setObjectName(QStringLiteral("menu_subAddPlayList"));
    p_menu->setStyleSheet(
        QStringLiteral("#menu_subAddPlayList { background-color:#333333;border-radius:5px;border:1px solid #4D4D4D; } ")
        + kMenuRules);
}

// Expects a popup without a layout, since Qt refuses a second one. The id selector keeps
// background and border on the frame, so widgets inside do not repeat them.
void setFrame(QDialog *p_popup, QLayout *p_content)
{
    auto *frame = new QWidget();
    frame->setObjectName(QStringLiteral("widget_total"));
    frame->setStyleSheet(
        QStringLiteral("#widget_total { background-color:#333333;border-radius:5px;border:1px solid #4D4D4D; } ")
        + kMenuRules + QStringLiteral(" QMenu::indicator { color:red; background-color:yellow } "));
    frame->setLayout(p_content);

    QVBoxLayout *outer = newColumn();
    outer->addWidget(frame);
    p_popup->setLayout(outer);
}

} // namespace PopupUtil
