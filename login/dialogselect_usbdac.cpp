/*
 * Lets the user choose between no USB DAC and the one the opener names. The opener hands in the
 * DAC's value, its shown text and its readable name before exec(); Apply then either replaces the
 * value with "Unused" or leaves it as it was given.
 */
#include "login/dialogselect_usbdac.h"

#include "login/dialog_radio.h"
#include "widget/outsidetext.h"
#include "widget/toastmsg.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Dialog {

namespace {

// The readable name starts out equal to the button's text. The two are kept apart afterwards, so a
// new text for the DAC needs setUsbDacReadableName() as well.
QRadioButton *usbDacChoice(const QString &p_text)
{
    QRadioButton *radio = Dialog_Radio::createRadioButton(p_text);
    radio->setProperty(DialogSelect_Usbdac::propertyReadableName, p_text);
    return radio;
}

} // namespace

DialogSelect_Usbdac::DialogSelect_Usbdac(QWidget *parent)
    : AbstractDialog(parent, true)
    , radio_unused(usbDacChoice(QStringLiteral("Unused")))
    , radio_usbDac(usbDacChoice(QStringLiteral("EmptyUsb")))
{
    setFixedSize(600, 380);
    setTitle(tr("USB DAC"));

    auto *vl_choice = new QVBoxLayout;
    vl_choice->setContentsMargins(0, 0, 0, 0);
    vl_choice->setSpacing(0);
    vl_choice->addWidget(radio_unused);
    vl_choice->addWidget(radio_usbDac);

    auto *vl_body = new QVBoxLayout;
    vl_body->setAlignment(Qt::AlignTop);
    vl_body->setContentsMargins(0, 0, 0, 0);
    vl_body->setSpacing(0);
    vl_body->addLayout(vl_choice);
    vl_body->addSpacing(100);
    QPushButton *btn_apply = addButtonRow(vl_body, tr("Apply"));
    connect(btn_apply, &QPushButton::clicked, this, &DialogSelect_Usbdac::slot_clickedAdd);
    contentLayout()->setAlignment(Qt::AlignTop);
    contentLayout()->addLayout(vl_body);
}

// Keeps the value to hand back if the DAC is chosen; it ticks neither button.
void DialogSelect_Usbdac::setSelectType(QString p_selectType)
{
    selectType = p_selectType;
}

void DialogSelect_Usbdac::setUsbDacText(QString p_text)
{
    OutsideText::setButtonText(radio_usbDac, p_text);
}

void DialogSelect_Usbdac::setUsbDacReadableName(QString p_name)
{
    radio_usbDac->setProperty(propertyReadableName, p_name);
}

void DialogSelect_Usbdac::slot_clickedAdd()
{
    // After setSelectType("dac1"), the DAC button leaves "dac1" in place and Unused overwrites it.
    // The DAC's value is then lost and must be set again before the dialog is run once more.
    if (radio_unused->isChecked()) {
        selectType = QStringLiteral("Unused");
    } else if (!radio_usbDac->isChecked()) {
        ToastMsg::show(this, QString(), tr("Please select a USB DAC."));
        return;
    }
    setResult(QDialog::Accepted);
    accept();
}

} // namespace Dialog
