/*
 * Builds the first-run page on which the user picks a device, and lets them go on only once the
 * choice is stored. The embedded search widget does the searching, keeps the selection and saves
 * it; the page forwards calls to it and turns a failure into a toast.
 */
#include "intro/introregister.h"

#include "widget/searchdevicewidget.h"
#include "widget/toastmsg.h"

#include <QPushButton>

IntroRegister::IntroRegister(QWidget *parent)
    : AbstractIntroPage(":/images/intro_img3.png", true, parent)
{
    addStretch(5);
    addText(tr("Register LIRK"), "font-size:40px;color:#FFFFFF;");
    addText(tr("Pease select LIRK."), "font-size:24px;color:#B3B3B3;margin-top:55px;margin-bottom:55px;");
    searchDeviceWidget = new SearchDeviceWidget(textPanel());
    addWidget(searchDeviceWidget);
    addStretch(3);
    connect(addButton(tr("Complete")), &QPushButton::clicked, this, &IntroRegister::complete);
    addStretch(3);
}

void IntroRegister::startSearch()
{
    if (searchDeviceWidget)
        searchDeviceWidget->searchDevice(QString());
}

bool IntroRegister::saveSelectedDevice()
{
    return searchDeviceWidget && searchDeviceWidget->saveSelectedDevice();
}

// Nothing selected and a failed save each get a message of their own, and neither emits
// clickedNext.
void IntroRegister::complete()
{
    if (!searchDeviceWidget->isSelectedDevice()) {
        ToastMsg::show(this, "", tr("Please select a LIRK device."));
        return;
    }
    // Stay on the page when the device cannot be stored.
    if (saveSelectedDevice())
        emit clickedNext();
    else
        ToastMsg::show(this, "", tr("LIRK device connection failed."));
}
