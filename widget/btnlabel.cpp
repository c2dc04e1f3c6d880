/*
 * Stacks a picture over a caption inside one button. Both pictures are loaded once in the
 * constructor, and setSelected then swaps picture and text style together.
 */
#include "widget/btnlabel.h"

#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QVBoxLayout>

BtnLabel::BtnLabel(QString p_text, QString p_selectedImagePath, QString p_normalImagePath, QWidget *parent)
    : QPushButton(parent)
    , lb_image(new QLabel)
    , lb_text(new QLabel)
    , pixmapSelected(UiUtil::loadPixmap(p_selectedImagePath))
    , pixmapNormal(UiUtil::loadPixmap(p_normalImagePath))
{
    setStyleSheet(QStringLiteral("border:0px;"));
    setCursor(Qt::PointingHandCursor);
    // Clicks belong to the button, not to its labels.
    lb_image->setAttribute(Qt::WA_TransparentForMouseEvents);
    lb_text->setAttribute(Qt::WA_TransparentForMouseEvents);
    lb_text->setAlignment(Qt::AlignCenter);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(lb_image, 0, Qt::AlignHCenter);
    column->addWidget(lb_text, 0, Qt::AlignHCenter);

    // Gives the labels their first picture and style, which need the pixmaps loaded above.
    setSelected(false);
    setText(p_text);
}

// Replaces the text style as well, so a style given through setTextStyle lasts only until the next
// call. The picture label takes the size of the pixmap shown, so pictures of unequal size change
// the layout.
void BtnLabel::setSelected(bool p_flagSelected)
{
    flagSelected = p_flagSelected;
    const QPixmap &shown = p_flagSelected ? pixmapSelected : pixmapNormal;
    lb_image->setPixmap(shown);
    lb_image->setFixedSize(shown.size());
    setTextStyle(QLatin1String(p_flagSelected ? styleSelected : styleNormal));
}

void BtnLabel::setTextStyle(QString p_styleSheet)
{
    UiUtil::setStyleSheetIfChanged(lb_text, p_styleSheet);
}

QString BtnLabel::textStyle() const
{
    return lb_text->styleSheet();
}

void BtnLabel::setText(QString p_text)
{
    OutsideText::setLabel(lb_text, p_text);
    lb_text->setVisible(!p_text.isEmpty());
}

QString BtnLabel::text() const
{
    return lb_text->text();
}
