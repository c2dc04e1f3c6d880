#pragma once
// A button of a cover's hover overlay that paints its icon and takes
// clicks on one and the same square: the square around the icon's drawn
// pixels. The icon pictures carry a transparent border, so a button of
// their size would take clicks beside the icon; those fall through to the
// overlay beneath, which opens the cover's item. The pressed picture, and
// the light under the mouse where there is one, are painted in that square
// too. It is no Tab stop: it shows only while the mouse is over the cover.
#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QRect>

class HoverIconButton : public QPushButton
{
    Q_OBJECT
public:
    // p_iconPressed shows while the button is held down.
    HoverIconButton(const QString &p_icon, const QString &p_iconPressed, QWidget *parent = nullptr);

    void setPictures(const QString &p_icon, const QString &p_iconPressed);
    QString iconPath() const { return iconFile; }
    // A disc of p_colour lights the icon while the mouse is over it.
    void setHoverColor(const QColor &p_colour);

    // Where the icon is painted and clicked, in the button's coordinates.
    QRect iconRect() const;

    // The pointer over a cover holding such buttons, at the place of an
    // enter or mouse move event of the cover (a leave puts it back): the
    // pointing hand on a shown icon's square and on p_clickedBody while it
    // shows and takes clicks (null where nothing else does); elsewhere what
    // lies beneath decides. It follows the place, not the child the
    // pointer entered first: the overlay only shows once the pointer is in.
    static void followPointer(QWidget *p_cover, QEvent *p_event, const QWidget *p_clickedBody);

protected:
    bool hitButton(const QPoint &p_pos) const override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // The picture's top left corner when it is centred on the button.
    QPoint pictureOrigin(const QPixmap &p_picture) const;
    // What of p_picture, centred on the button, falls in iconRect().
    QRect iconPart(const QPixmap &p_picture) const;
    void setHovered(bool p_flagHovered);

    QString iconFile;
    QPixmap icon;
    QPixmap iconPressed;
    // The square around the icon's drawn pixels, in the picture.
    QRect iconSquare;
    QColor hoverColour;
    bool flagHovered = false;
};
