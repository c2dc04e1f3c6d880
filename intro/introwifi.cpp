/*
 * Builds the page that asks the user to join the same network as the device; its button only emits
 * clickedNext and checks no connection.
 */
#include "intro/introwifi.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

// With false the picture's holder gets no vertical alignment and spans the page's height.
IntroWifi::IntroWifi(QWidget *parent)
    : AbstractIntroPage(":/images/intro_img2.png", false, parent)
{
    addStretch(3);
    addText(tr("Connecting to the Internet"), "font-size:40px;color:#FFFFFF");
    addText(tr("LIRK products are used together with this application."),
            "font-size:24px;color:#B3B3B3;margin-top:40px;");
    addText(tr("Plaese connect to the same network."), "font-size:24px;color:#B3B3B3");
    auto *lb_wifi = new QLabel(textPanel());
    lb_wifi->setPixmap(QPixmap(":/images/intro_wifi.png"));
    lb_wifi->setStyleSheet("margin-top:10px;margin-bottom:5px;");
    addWidget(lb_wifi);
    connect(addButton(tr("next")), &QPushButton::clicked, this, &IntroWifi::clickedNext);
    addStretch(2);
}
