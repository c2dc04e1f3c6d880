/*
 * Builds a push button that holds a picture above a caption, then shapes it by style sheet.
 * setData fills both labels; setCircle and setRoundRect go through setBoxShape, which looks at the
 * caption to place the picture, hence the order of calls.
 */
#include "widget/remotebtnitem.h"

#include "widget/outsidetext.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

QLabel *createPart(const QString &p_name)
{
    // Made without a parent; adding it to the key's layout gives it to the key.
    auto *label = new QLabel();
    label->setObjectName(p_name);
    label->setAlignment(Qt::AlignCenter);
    // Presses belong to the key.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

RemoteBtnItem::RemoteBtnItem(QWidget *parent)
    : QPushButton(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);

    lb_img = createPart("lb_img");
    lb_text = createPart("lb_text");
    lb_text->setStyleSheet("#lb_text { color:white; font-size:16px; margin-top:5px; }");

    box_inner = new QVBoxLayout(this);
    box_inner->setContentsMargins(0, 0, 0, 0);
    box_inner->setSpacing(0);
    // Stretch 4 to 3 with facing alignments keeps picture and caption together: in a key 70 high,
    // the picture sits at the bottom of about 40 and the text at the top of about 30.
    box_inner->addWidget(lb_img, 4, Qt::AlignBottom);
    box_inner->addWidget(lb_text, 3, Qt::AlignTop);
}

void RemoteBtnItem::setData(QString imagePath, QString text)
{
    const QPixmap pixmap = UiUtil::loadPixmap(imagePath);
    lb_img->setPixmap(pixmap);
    lb_img->resize(pixmap.size());
    OutsideText::setLabel(lb_text, text);
    // A hidden label takes no room in the layout, so a key without caption leaves it all to the
    // picture.
    lb_text->setVisible(!text.isEmpty());
}

void RemoteBtnItem::setCircle(int size)
{
    // Half the side as radius makes the square round: size 80 gives radius 40.
    setBoxShape("#777777", size / 2, size, size);
}

void RemoteBtnItem::setRoundRect(int width, int height)
{
    setBoxShape("#4D4D4D", 10, width, height);
}

void RemoteBtnItem::setBoxShape(const QString &p_colour, int p_radius, int p_width, int p_height)
{
    // The key itself is the box, and the style rings its corners. No
    // outline here: a sheet's outline replaces that ring, drawing nothing.
    setStyleSheet(QString("RemoteBtnItem { background-color:%1;border:0px;border-radius:%2px; }")
                      .arg(p_colour)
                      .arg(p_radius));
    FocusRingStyle::setShapeRadius(this, p_radius);
    setFixedSize(p_width, p_height);
    // Without a caption the picture moves from the bottom of its cell to the middle of the key.
    if (lb_text->text().isEmpty())
        box_inner->setAlignment(lb_img, Qt::AlignCenter);
}

void RemoteBtnItem::setText(QString text)
{
    if (!text.isEmpty())
        OutsideText::setLabel(lb_text, text);
}
