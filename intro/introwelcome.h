#pragma once
#include "intro/abstractintropage.h"

class IntroWelcome : public AbstractIntroPage {
    Q_OBJECT
public:
    explicit IntroWelcome(QWidget *parent = nullptr);

    static const QString picture;
};
