#include "setting/settingfriendpage.h"

#include "setting/settingui.h"

SettingFriendPage::SettingFriendPage(QWidget *parent)
    : AbstractPage(parent)
{
    SettingUi::createTitledPage(this, tr("Manage your friends"));
}

void SettingFriendPage::setDataABSPage(QJsonObject p_data)
{
    AbstractPage::setDataABSPage(p_data);
    if (contentStep.isEmpty())
        contentStep = QStringLiteral("friend");
}
