#pragma once
// A recently played album of the music home; a row without a cover path
// takes it from the album_art table.
#include "widget/abstractframealbum.h"

class FrameRecentAlbum : public AbstractFrameAlbum
{
    Q_OBJECT
public:
    explicit FrameRecentAlbum(QWidget *parent = nullptr);
    FrameRecentAlbum(bool p_flagSmall, QWidget *parent = nullptr);

    void setData(const QJsonObject &p_json) override;

    bool isSmall() const { return flagSmall; }

private:
    bool flagSmall = false;
};
