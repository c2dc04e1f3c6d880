#pragma once
// A recently added album of the music home and the music search results.
#include "widget/abstractframealbum.h"

class FrameRecentAdd : public AbstractFrameAlbum
{
    Q_OBJECT
public:
    explicit FrameRecentAdd(QWidget *parent = nullptr);
    FrameRecentAdd(bool p_flagSmall, QWidget *parent = nullptr);

    bool isSmall() const { return flagSmall; }

private:
    bool flagSmall = false;
};
