#include "setting/settinginputoutput.h"

#include "setting/settingui.h"

SettingInputOutput::SettingInputOutput(QWidget *parent)
    : QWidget(parent)
{
    SettingUi::createTitledPage(this, tr("I/O Settings"));
}

void SettingInputOutput::requestInputOutputMode()
{
}
