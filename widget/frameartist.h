#pragma once
// A recommended artist of the music home and the search results: a round
// cover, fetched only when a device is connected at the first paint.
#include "core/dataartist.h"
#include "widget/frametrackgroupof.h"

class FrameArtist : public FrameTrackGroupOf<DataArtist>
{
    Q_OBJECT
public:
    explicit FrameArtist(QWidget *parent = nullptr);

protected:
    Filter trackFilter() const override;
    QString titleText() const override;
};
