#pragma once
// A cloud playlist that a friend shares, with its owner under the name.
#include "widget/abstractframeplaylist.h"

class FrameFriendPlayList : public AbstractFramePlayList
{
    Q_OBJECT
public:
    explicit FrameFriendPlayList(QWidget *parent = nullptr);
    FrameFriendPlayList(bool p_flagSmall, QWidget *parent = nullptr);

    bool isSmall() const { return flagSmall; }

private:
    bool flagSmall = false;
};
