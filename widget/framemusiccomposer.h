#pragma once
// A composer of the library's composer grid; its tracks in title order.
#include "core/datamusiccomposer.h"
#include "widget/frametrackgroupof.h"

class FrameMusicComposer : public FrameTrackGroupOf<DataMusicComposer>
{
    Q_OBJECT
public:
    explicit FrameMusicComposer(QWidget *parent = nullptr);

protected:
    Filter trackFilter() const override;
    QString titleText() const override;
    QString subtitleText() const override;
};
