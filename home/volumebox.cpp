/*
 * Builds the widgets of a volume box and the JSON bodies of its requests, and keeps no state of
 * its own. The box is returned without a parent, so the caller must place or delete it; the other
 * parts belong to it through its layout. Nothing is connected here: the caller wires the buttons
 * and the slider, and passes a button's "httpId" to step, which moves the slider.
 */
#include "home/volumebox.h"

#include "widget/remotebtnitem.h"

#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace VolumeBox {

namespace {

const int kHttpPlus = 13;
const int kHttpMinus = 14;
const int kBoxHeight = 556;

RemoteBtnItem *createStepButton(const QString &p_image, int p_httpId)
{
    auto *btn = new RemoteBtnItem();
    btn->setData(p_image, QString());
    btn->setCircle(47);
    // The id travels on the button as a property, so one handler can serve both buttons and tell
    // them apart by their sender.
    btn->setProperty("httpId", p_httpId);
    btn->setCursor(Qt::PointingHandCursor);
    return btn;
}

QSlider *createSlider()
{
    auto *slider = new QSlider(Qt::Vertical);
    slider->setObjectName("slider_vol");
    slider->setRange(0, 100);
    // Page Up and Page Down move the volume by one, where Qt's default would jump by ten.
    slider->setPageStep(1);
    slider->setFixedHeight(268);
    slider->setCursor(Qt::PointingHandCursor);
    // A Tab stop: its arrows step the volume.
    slider->setFocusPolicy(Qt::StrongFocus);
    // The negative margin widens the handle past the groove: 4 + 6 + 6 = 16 pixels, equal to its
    // height, so the radius of 8 makes it round. The add-page is the part below the handle, so the
    // light fill rises with the volume.
    slider->setStyleSheet("QSlider::groove:vertical { background:#333333;width:4px; } "
                          "QSlider::handle:vertical { background:white;height:16px;border-radius:8px;margin:0 -6px; } "
                          "QSlider::add-page:vertical { background:#CCCCCC; } "
                          "QSlider::sub-page:vertical { background:#333333; } ");
    return slider;
}

} // namespace

Parts create(int p_width, const QString &p_caption)
{
    Parts parts;
    auto *lb_caption = new QLabel(p_caption);
    lb_caption->setStyleSheet("color:white;font-size:16px;");
    lb_caption->setAlignment(Qt::AlignCenter);
    parts.lb_value = new QLabel("0");
    parts.lb_value->setObjectName("lb_volumeValue");
    parts.lb_value->setStyleSheet("color:white;font-size:20px;font:bold;margin-top:10px;");
    parts.lb_value->setAlignment(Qt::AlignCenter);
    parts.btn_plus = createStepButton(":/images/vol_add_remote.png", kHttpPlus);
    parts.slider = createSlider();
    parts.btn_minus = createStepButton(":/images/vol_sub_remote.png", kHttpMinus);

    auto *column = new QVBoxLayout();
    column->setContentsMargins(0, 35, 0, 0);
    column->setSpacing(0);
    column->addWidget(lb_caption, 0, Qt::AlignTop);
    column->addWidget(parts.lb_value, 0, Qt::AlignTop);
    column->addWidget(parts.btn_plus, 1, Qt::AlignCenter);
    column->addWidget(parts.slider, 1, Qt::AlignCenter);
    column->addWidget(parts.btn_minus, 1, Qt::AlignCenter);

    parts.box = new QWidget();
    // The style sheet below selects by this name, which keeps the box's background and rounded
    // corners off the labels inside it.
    parts.box->setObjectName("widget_volumn");
    parts.box->setFixedSize(p_width, kBoxHeight);
    parts.box->setStyleSheet("#widget_volumn { background-color:#4D4D4D;border-radius:10px; }");
    parts.box->setLayout(column);
    return parts;
}

void step(QSlider *p_slider, int p_httpId)
{
    const int value = p_slider->value();
    // At a limit the value stays the same, and QSlider emits no valueChanged for an unchanged
    // value: plus at 100 or minus at 0 triggers nothing.
    p_slider->setValue(p_httpId == kHttpPlus ? qMin(value + 1, 100) : qMax(value - 1, 0));
}

QJsonObject bodyGet()
{
    return QJsonObject{{"volumeType", "volume_get"}};
}

QJsonObject bodySet(int p_value)
{
    // VolumeAnswers tells a set from a reading by "volumeValue" in the body, so bodyGet must stay
    // without it.
    return QJsonObject{{"volumeType", "volume_set"}, {"volumeValue", p_value}};
}

} // namespace VolumeBox
