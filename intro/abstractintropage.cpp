/*
 * Lays out a page with a picture on the left and a column of text items on the right. The picture
 * is decoded on another thread, and the first show takes the result and puts it in the label.
 * Derived pages fill the column from top to bottom, so the order of their builder calls is the
 * order on screen. The text panel stands outside the page's layout, and each resize places it and
 * sizes the picture.
 */
#include "intro/abstractintropage.h"

#include "widget/pngreader.h"
#include "widget/focusringstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

// The lambda holds its own copy of the path, so the caller's string may go while the thread still
// reads.
std::future<QImage> AbstractIntroPage::decodePicture(const QString &p_picture)
{
    // libpng's own reader, as this may start before the application object.
    return std::async(std::launch::async, [p_picture] { return PngReader::read(p_picture); });
}

// A future that is not valid, as the default argument is, makes the page start the decoding
// itself.
AbstractIntroPage::AbstractIntroPage(const QString &p_picture, bool p_flagAlignTop, QWidget *parent,
                                     std::future<QImage> p_decodedAhead)
    : QWidget(parent)
    , picturePath(p_picture)
    , picture(p_decodedAhead.valid() ? std::move(p_decodedAhead) : decodePicture(p_picture))
{
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("background-color:#212121;");

    auto *holder = new QWidget(this);
    holder->setAttribute(Qt::WA_StyledBackground);
    holder->setStyleSheet("background-color:#050101");
    auto *hl_holder = new QHBoxLayout(holder);
    hl_holder->setSpacing(0);
    hl_holder->setContentsMargins(0, 0, 0, 0);
    lb_image = new QLabel(holder);
    // The pixmap is stretched to the label, so it keeps its proportions only because resizeEvent
    // gives the label the ratio 8 to 9.
    lb_image->setScaledContents(true);
    lb_image->setMinimumSize(960, 1080);
    hl_holder->addWidget(lb_image);

    auto *lb_logo = new QLabel(holder);
    lb_logo->setPixmap(QPixmap(":/images/intro_logo.png"));
    // The page's style sheet has no selector and reaches its children too; without this the logo
    // would get a filled box.
    lb_logo->setStyleSheet("background:transparent;");
    lb_logo->setGeometry(40, 30, 50, 86);
    lb_logo->raise();

    auto *hl_page = new QHBoxLayout(this);
    hl_page->setSpacing(0);
    hl_page->setContentsMargins(0, 0, 0, 0);
    hl_page->addWidget(holder, 0, p_flagAlignTop ? (Qt::AlignLeft | Qt::AlignTop) : Qt::AlignLeft);
    hl_page->addStretch(1);

    widget_text = new QWidget(this);
    vl_text = new QVBoxLayout(widget_text);
    vl_text->setContentsMargins(0, 0, 0, 0);
}

void AbstractIntroPage::showEvent(QShowEvent *event)
{
    // get() waits for the thread if it is still decoding and leaves the future invalid, so later
    // shows skip this block.
    if (picture.valid()) {
        const QImage decoded = picture.get();
        // A picture libpng does not read is read as any other.
        lb_image->setPixmap(decoded.isNull() ? QPixmap(picturePath) : QPixmap::fromImage(decoded));
    }
    QWidget::showEvent(event);
}

void AbstractIntroPage::addStretch(int p_stretch)
{
    vl_text->addStretch(p_stretch);
}

QLabel *AbstractIntroPage::addText(const QString &p_text, const QString &p_style)
{
    auto *label = new QLabel(p_text, widget_text);
    label->setStyleSheet(p_style);
    label->setAlignment(Qt::AlignCenter);
    vl_text->addWidget(label, 0, Qt::AlignHCenter);
    return label;
}

void AbstractIntroPage::addWidget(QWidget *p_widget)
{
    vl_text->addWidget(p_widget, 0, Qt::AlignHCenter);
}

QPushButton *AbstractIntroPage::addButton(const QString &p_text)
{
    auto *button = new QPushButton(p_text, widget_text);
    button->setStyleSheet("font-size:18px;color:#FFFFFF;border-radius:20px;background-color:#B18658;");
    FocusRingStyle::setShapeRadius(button, 20);
    button->setFixedSize(210, 40);
    button->setCursor(Qt::PointingHandCursor);
    vl_text->addWidget(button, 0, Qt::AlignHCenter);
    return button;
}

void AbstractIntroPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int half = w / 2;
    // Up to 1920 by 1080 the picture stays at 960 by 1080 and the text keeps 960 px at the right
    // edge. At a width of 1600 the text starts at 640 and covers the picture's last 320 px.
    if (half <= 960 && h <= 1080) {
        lb_image->setFixedSize(960, 1080);
        widget_text->setGeometry(w - 960, 0, 960, h);
    } else if (static_cast<double>(h) / half <= 1.125) {
        // The width decides here: 2560 by 1300 gives a half of 1280 and a picture of 1280 by 1440,
        // more than the page's height.
        lb_image->setFixedSize(half, static_cast<int>(std::ceil(half * 1.125)));
        widget_text->setGeometry(half, 0, w - half, h);
    } else {
        // The height decides here: 1920 by 1200 gives 1200 / 1.125, rounded up to 1067. The 853 px
        // left are too few for the text, which takes 960 and overlaps the picture by 107.
        const int c = static_cast<int>(std::ceil(h / 1.125));
        lb_image->setFixedSize(c, h);
        if (half > 960 && w - c > 960)
            widget_text->setGeometry(c, 0, w - c, h);
        else
            widget_text->setGeometry(w - 960, 0, 960, h);
    }
}
