#pragma once
// The cover of a Bugs music-video tile with its running-time badge; Bugs
// gives the running time as text ("3:10"), shown as it is.
#include "service/itemimage_video.h"

namespace bugs {

class ItemImage_Video_bugs : public tidal::ItemImage_Video {
    Q_OBJECT
public:
    ItemImage_Video_bugs(int width, int height, QWidget *parent = nullptr);

    // Empty: no badge.
    void setDuration(const QString &p_len);
};

} // namespace bugs
