#pragma once
// The signed-in member's friends: the friend list, the requests received
// and sent, and the friend search, one sub-tab each.
#include "core/abstractpage.h"

class SettingFriendPage : public AbstractPage
{
    Q_OBJECT
public:
    explicit SettingFriendPage(QWidget *parent = nullptr);

    // Opens the sub-tab of the message ("friend" when it names none).
    void setDataABSPage(QJsonObject p_data) override;
};
