#pragma once
// Section of main-menu code 13: the settings.
#include "core/abstractmaincontent.h"

class SettingMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit SettingMain(QWidget *parent = nullptr);
    void changedPageSetting_HDMI();
    void changedPageSetting_InputOutput();
    void changedPageSetting_Timer();
    void changedPageSetting_VU();

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;

private:
    void moveToSettingPage(const QString &p_pageCode);
};
