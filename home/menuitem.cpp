/*
 * Builds a clickable row from an icon and a name and loads both looks of the icon once, at
 * construction. A press only emits the entry's code; the look changes when the owner calls
 * setSelected or setUnselected, so the owner must also unselect the entry that was selected
 * before.
 */
#include "home/menuitem.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A picture that does not load gives an empty pixmap: the entry stays usable.
QPixmap loadIcon(const QString &p_path)
{
    QImage image;
    if (!image.load(p_path))
        return QPixmap();
    return QPixmap::fromImage(image);
}

// ":/images/main_icon_mus.png" -> ":/images/main_icon_mus_gold.png"
QString selectedIconPath(const QString &p_path)
{
    // The last four characters are taken as the extension, so the path must end in a dot and three
    // letters; "a.jpeg" would become "a._goldjpeg".
    return p_path.left(p_path.length() - 4) + "_gold" + p_path.right(4);
}

} // namespace

MenuItem::MenuItem(QString p_name, QString p_code, QString p_imagePath, QWidget *parent)
    : QWidget(parent)
    , code(p_code)
    , name(p_name)
{
    setCursor(Qt::PointingHandCursor);

    pixmap_icon = loadIcon(p_imagePath);
    pixmap_iconSelected = loadIcon(selectedIconPath(p_imagePath));

    lb_icon = new QLabel();
    showIcon(pixmap_icon);
    lb_menuName = new QLabel(name);
    lb_menuName->setObjectName("lb_menuName");
    lb_menuName->setContentsMargins(10, 0, 0, 0);

    auto *hl_row = new QHBoxLayout();
    hl_row->setContentsMargins(0, 0, 0, 0);
    hl_row->setSpacing(25);
    hl_row->addWidget(lb_icon);
    hl_row->addWidget(lb_menuName, 1, Qt::AlignLeft);

    auto *widget_row = new QWidget();
    // The style sheet below finds the row by this object name.
    widget_row->setObjectName("menuItem");
    widget_row->setLayout(hl_row);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->addWidget(widget_row);

    setStyleSheet("#menuItem QLabel { font-size:18px; } #menuItem:enabled { background-color:#000000; } "
                  "#menuItem:hover:enabled { background-color:#333333; } ");
    setFixedHeight(60);
}

void MenuItem::showIcon(const QPixmap &p_pixmap)
{
    lb_icon->setPixmap(p_pixmap);
    lb_icon->resize(p_pixmap.size());
}

void MenuItem::setSelected()
{
    selected = true;
    showIcon(pixmap_iconSelected);
    // Sets the colour alone, so the font size from the entry's own style sheet still applies.
    lb_menuName->setStyleSheet("#lb_menuName { color:#B18658;   }");
}

void MenuItem::setUnselected()
{
    selected = false;
    showIcon(pixmap_icon);
    lb_menuName->setStyleSheet("#lb_menuName { color:white;  }");
}

void MenuItem::setNameVisible(bool p_flagVisible)
{
    lb_menuName->setVisible(p_flagVisible);
}

void MenuItem::mousePressEvent(QMouseEvent *event)
{
    // Any mouse button counts. The base handler is not called, so the press does not travel on to
    // the parent widget.
    Q_UNUSED(event)
    emit clicked(code);
}
