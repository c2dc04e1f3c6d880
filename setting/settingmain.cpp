#include "setting/settingmain.h"


SettingMain::SettingMain(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 13;
}

void SettingMain::movePageOnly(QString pageCode, QJsonObject data)
{
    AbstractMainContent::movePageOnly(pageCode, data);
}

void SettingMain::changedPageSetting_HDMI()
{
    moveToSettingPage(QStringLiteral("hdmiOption"));
}

void SettingMain::changedPageSetting_InputOutput()
{
    moveToSettingPage(QStringLiteral("inputOutput"));
}

void SettingMain::changedPageSetting_Timer()
{
    moveToSettingPage(QStringLiteral("timerOption"));
}

void SettingMain::changedPageSetting_VU()
{
    moveToSettingPage(QStringLiteral("vuOption"));
}

void SettingMain::moveToSettingPage(const QString &p_pageCode)
{
    goToMoveNewOrderPage(QJsonObject{{"pageCode", p_pageCode}});
}
