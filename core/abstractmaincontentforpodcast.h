#pragma once
// Main content of the podcast section: channel pages show a large blurred
// band of the channel's picture behind their top part, apart from the
// full-screen background of the base.
#include "core/abstractmaincontent.h"

#include <QPixmap>

class QLabel;

class AbstractMainContentForPodcast : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit AbstractMainContentForPodcast(QWidget *parent = nullptr);

    // The router calls it before it shows a page.
    void hidePodcastBackground();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slot_showBG(QPixmap pixmap);

private:
    QLabel *lb_podcastBG = nullptr;
    QLabel *lb_podcastBGShade = nullptr;
};
