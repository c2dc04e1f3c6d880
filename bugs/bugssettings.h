#pragma once
// The Bugs account: the member's nickname with "Log out", and the pass in
// use. Built anew on every activation.
#include "bugs/abstractbugssubwidget.h"

class QLabel;

namespace bugs {

class BugsSettings : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsSettings(QWidget *parent = nullptr);

    void setActivePage_bugs() override;

protected:
    void setUIControl() override;

private:
    QLabel *label_account = nullptr;
    QLabel *label_pass = nullptr;
};

} // namespace bugs
