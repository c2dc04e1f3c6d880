/*
 * Adds a checked state to the radio tile, held in flagChecked and drawn by applyChecked(). A click
 * on the box arrives through slot_checkedChanged(), a click on the tile through the press and
 * release handlers and setChecked(); both paths end in applyChecked(), which brings box, frame and
 * hover style in line. Entering with the mouse swaps the frame for the bordered hover layer,
 * leaving swaps it back.
 */
#include "widget/imageradiocheckable.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace {

const QString checkedHoverStyle =
    QStringLiteral("#hoverWidget{background-color:#B3000000;border-radius:3px;border:4px solid #B18658;}");
const QString uncheckedHoverStyle = QStringLiteral("#hoverWidget{background-color:#B3000000;border-radius:3px;}");
const QString checkBoxStyle = QStringLiteral(
    "#checkBox {background-color:transparent;font-size:18px;color:#E6E6E6;spacing:0px;}"
    "QCheckBox::indicator:unchecked { image: url(:images/list_check_off.png);}"
    "QCheckBox::indicator:checked { image: url(:images/list_check_on.png);}");
const int checkBoxInset = 10;

} // namespace

ImageRadioCheckable::ImageRadioCheckable(QWidget *parent, int p_hoverMode)
    : ImageLabelRadio(parent, p_hoverMode)
{
    wgCheck = new QWidget(baseLabel());
    wgCheck->setObjectName(QStringLiteral("wgCheck"));
    wgCheck->setFixedSize(tileSize, tileSize);
    wgCheck->setStyleSheet(
        QStringLiteral("#wgCheck{background-color:#B3000000;border-radius:3px;border:4px solid #B18658;}"));
    wgCheck->setAttribute(Qt::WA_StyledBackground);
    wgCheck->setAutoFillBackground(true);
    wgCheck->hide();
    // A new child is stacked on top of its siblings, so the hover layer goes back above the frame.
    hoverLayer()->raise();

    checkBox = new QCheckBox(baseLabel());
    checkBox->setObjectName(QStringLiteral("checkBox"));
    checkBox->setStyleSheet(checkBoxStyle);
    checkBox->setCursor(Qt::PointingHandCursor);
    checkBox->setFixedHeight(50);
    checkBox->move(checkBoxInset, checkBoxInset);
    checkBox->raise();
    connect(checkBox, &QCheckBox::stateChanged, this, &ImageRadioCheckable::slot_checkedChanged);
}

void ImageRadioCheckable::setChecked(bool p_flagChecked)
{
    flagChecked = p_flagChecked;
    applyChecked();
}

void ImageRadioCheckable::slot_checkedChanged(int p_state)
{
    // Qt::Unchecked is 0, so 1 (partially checked) would count as checked as well as 2.
    flagChecked = p_state > 0;
    applyChecked();
}

void ImageRadioCheckable::applyChecked()
{
    {
        // Without the blocker setChecked() would emit stateChanged, and slot_checkedChanged()
        // would run this method a second time inside itself.
        const QSignalBlocker blocker(checkBox);
        checkBox->setChecked(flagChecked);
    }
    // While the overlay shows, its own border takes the frame's place.
    wgCheck->setVisible(flagChecked && hoverLayer()->isHidden());
    hoverLayer()->setStyleSheet(flagChecked ? checkedHoverStyle : uncheckedHoverStyle);
}

void ImageRadioCheckable::enterEvent(QEvent *p_event)
{
    ImageLabelRadio::enterEvent(p_event);
    if (flagChecked && isHoverEnabled())
        wgCheck->hide();
    checkBox->raise();
}

void ImageRadioCheckable::leaveEvent(QEvent *p_event)
{
    ImageLabelRadio::leaveEvent(p_event);
    if (flagChecked)
        wgCheck->show();
}

void ImageRadioCheckable::mousePressEvent(QMouseEvent *p_event)
{
    // Only a left press arms the click; any other button disarms it.
    flagPressed = p_event->button() == Qt::LeftButton;
    p_event->accept();
}

void ImageRadioCheckable::mouseReleaseEvent(QMouseEvent *p_event)
{
    // A press dragged off the tile and released outside toggles nothing.
    const bool flagClick = flagPressed && p_event->button() == Qt::LeftButton && rect().contains(p_event->pos());
    flagPressed = false;
    p_event->accept();
    if (flagClick)
        setChecked(!flagChecked);
}
