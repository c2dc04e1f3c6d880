/*
 * Adds to FrameTrackGroupOf, which holds the record and supplies its cover, the artist's track
 * filter, title and subtitle.
 */
#pragma once
// An artist of the library's artist grid.
#include "core/datamusicartist.h"
#include "widget/frametrackgroupof.h"

class FrameMusicArtist : public FrameTrackGroupOf<DataMusicArtist>
{
    Q_OBJECT
public:
    explicit FrameMusicArtist(QWidget *parent = nullptr);

protected:
    Filter trackFilter() const override;
    QString titleText() const override;
    QString subtitleText() const override;
};
