/*
 * Keeps the buttons and boxes of an input/output layout in two lookups, buttons by number and
 * boxes by object name, so that later selection changes need only the key. The add methods create
 * a widget without a parent, register it and return it for the caller to place.
 */
#include "setting/abstractinputoutputlayout.h"

#include "widget/btnlabel.h"
#include "widget/uiutil.h"

#include <QPushButton>
#include <QSize>

const char *const AbstractInputOutputLayout::propertyBtnNo = "btnNo";

BtnLabel *AbstractInputOutputLayout::labelButton(int p_btnNo) const
{
    // Null both for an unknown number and for a registered widget that is no BtnLabel; select
    // relies on this to pass over such numbers.
    return qobject_cast<BtnLabel *>(buttons.value(p_btnNo));
}

QString AbstractInputOutputLayout::frameStyle(const QString &p_name, bool p_flagSelected)
{
    // The "#name" selector keeps the border off child widgets, and it matches only while the
    // widget's object name equals p_name.
    return QStringLiteral("#%1 { %2 }")
        .arg(p_name, p_flagSelected ? QStringLiteral("border:3px solid #B18658;") : QStringLiteral("border:1px solid #707070;"));
}

AbstractInputOutputLayout::Grid AbstractInputOutputLayout::centredGrid(int p_width, int p_gridWidth)
{
    // A grid of 1000 in a width of 1400 starts at 200; in a width of 800 the margin stops at 0
    // instead of turning negative.
    return Grid{qMax(0, (p_width - p_gridWidth) / 2), p_gridWidth};
}

BtnLabel *AbstractInputOutputLayout::addButton(int p_btnNo, const QString &p_text, const QSize &p_size,
                                               const QString &p_normal, const QString &p_selected)
{
    auto *button = new BtnLabel(p_text, p_selected, p_normal);
    button->setFixedSize(p_size);
    button->setProperty(propertyBtnNo, p_btnNo);
    // Inserting a number already in use replaces the earlier entry, so numbers must be unique
    // across both kinds of button.
    buttons.insert(p_btnNo, button);
    return button;
}

QPushButton *AbstractInputOutputLayout::addSettingButton(int p_btnNo, const QString &p_objectName)
{
    QPushButton *button = UiUtil::createImageButton(p_objectName, QStringLiteral(":/images/fol_edit_ico1_2.png"), nullptr);
    button->setFixedSize(70, 70);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty(propertyBtnNo, p_btnNo);
    buttons.insert(p_btnNo, button);
    return button;
}

QWidget *AbstractInputOutputLayout::addBox(const QString &p_name, bool p_flagFramed)
{
    auto *widget = new QWidget;
    widget->setObjectName(p_name);
    if (p_flagFramed)
        widget->setStyleSheet(frameStyle(p_name, false));
    boxes.insert(p_name, widget);
    return widget;
}

void AbstractInputOutputLayout::setFramed(const QString &p_name, bool p_flagSelected)
{
    if (QWidget *widget = box(p_name))
        UiUtil::setStyleSheetIfChanged(widget, frameStyle(p_name, p_flagSelected));
}

void AbstractInputOutputLayout::select(std::initializer_list<int> p_btnNos, bool p_flagSelected)
{
    for (int btnNo : p_btnNos)
        if (BtnLabel *button = labelButton(btnNo))
            button->setSelected(p_flagSelected);
}
