#pragma once
#include "intro/abstractintropage.h"

class IntroWelcome : public AbstractIntroPage {
    Q_OBJECT
public:
    // p_decodedAhead: the picture's decoding, started before the page.
    explicit IntroWelcome(QWidget *parent = nullptr, std::future<QImage> p_decodedAhead = {});

    static const QString picture;
};
