/*
 * Declares the network page, which adds only its content.
 */
#pragma once
#include "intro/abstractintropage.h"

class IntroWifi : public AbstractIntroPage {
    Q_OBJECT
public:
    explicit IntroWifi(QWidget *parent = nullptr);
};
