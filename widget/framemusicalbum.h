#pragma once
// An album of the library grids and of an artist's albums: its number of
// songs under the title, the cover only where the row names one.
#include "widget/abstractframealbum.h"

class FrameMusicAlbum : public AbstractFrameAlbum
{
    Q_OBJECT
public:
    explicit FrameMusicAlbum(QWidget *parent = nullptr);
};
