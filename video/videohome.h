#pragma once
// The device's video albums as a grid of tiles. A failed or empty answer is
// asked again on the next visit or when the device connects, so the grid
// never stays empty for the section's life.
#include "core/stalereplyguard.h"

#include <QWidget>

class FlowLayout;
struct HttpResult;

class VideoHome : public QWidget
{
    Q_OBJECT
public:
    explicit VideoHome(QWidget *parent = nullptr);

    // Asks the device again unless the grid is filled or a request runs.
    void reloadIfEmpty();
    int tileCount() const;

private:
    void setUIControl();
    void requestAlbums();
    void applyAlbums(const HttpResult &p_result);

    const int HTTP_VIDEO_DATA = 10;

    FlowLayout *flowLayout = nullptr;
    StaleReplyGuard guard;
    bool flagRequesting = false;
};
