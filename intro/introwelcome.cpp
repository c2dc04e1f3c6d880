/*
 * Builds the welcome page from the shared frame, with a button whose click goes straight on as
 * clickedNext.
 */
#include "intro/introwelcome.h"

#include <QPushButton>

// Built during static initialization, so static objects of other source files cannot count on it
// being ready.
const QString IntroWelcome::picture = QStringLiteral(":/images/intro_img.png");

IntroWelcome::IntroWelcome(QWidget *parent, std::future<QImage> p_decodedAhead)
    : AbstractIntroPage(picture, true, parent, std::move(p_decodedAhead))
{
    addStretch(2);
    addText(tr("Welcome to DADORududiz."), "font-size:40px;color:#FFFFFF");
    addText(tr("With DADORududiz, you can easily"), "font-size:24px;color:#B3B3B3;margin-top:40px;");
    addText(tr("You can browse, manage and stream your music."), "font-size:24px;color:#B3B3B3");
    addStretch(1);
    connect(addButton(tr("start")), &QPushButton::clicked, this, &IntroWelcome::clickedNext);
    addStretch(1);
}
