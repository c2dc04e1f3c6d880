/*
 * Declares the device page, whose search and saving its owner can also start from outside.
 */
#pragma once
#include "intro/abstractintropage.h"

class SearchDeviceWidget;

class IntroRegister : public AbstractIntroPage {
    Q_OBJECT
public:
    explicit IntroRegister(QWidget *parent = nullptr);

    /* The constructor does not call this. */
    void startSearch();
    bool saveSelectedDevice();
    SearchDeviceWidget *searchWidget() const { return searchDeviceWidget; }

public slots:
    void complete();

private:
    SearchDeviceWidget *searchDeviceWidget = nullptr;
};
