#pragma once
// One of the member's own cloud playlists.
#include "widget/abstractframeplaylist.h"

class FrameMyPlayList : public AbstractFramePlayList
{
    Q_OBJECT
public:
    explicit FrameMyPlayList(QWidget *parent = nullptr);
    FrameMyPlayList(bool p_flagSmall, QWidget *parent = nullptr);

    bool isSmall() const { return flagSmall; }

private:
    bool flagSmall = false;
};
