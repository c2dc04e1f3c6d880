#pragma once
// Asks what the device's USB output is to use: the USB DAC the device
// found, or nothing ("Unused"). Sends nothing itself; after exec() gives 1
// the opener reads getSelectType(): "Unused", or the text it passed to
// setSelectType() for the DAC.
#include "widget/abstractdialog.h"

#include <QString>

class QRadioButton;

namespace Dialog {

class DialogSelect_Usbdac : public AbstractDialog
{
    Q_OBJECT
public:
    explicit DialogSelect_Usbdac(QWidget *parent = nullptr);

    void setSelectType(QString p_selectType);
    QString getSelectType() const { return selectType; }
    void setUsbDacText(QString p_text);
    void setUsbDacReadableName(QString p_name);

    static constexpr const char *propertyReadableName = "readableName";

private slots:
    void slot_clickedAdd();

private:
    QString selectType;
    QRadioButton *radio_unused = nullptr;
    QRadioButton *radio_usbDac = nullptr;
};

} // namespace Dialog
