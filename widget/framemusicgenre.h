/*
 * Adds the genre's track filter, title and subtitle to FrameTrackGroupOf, which holds the record
 * and supplies its cover.
 */
#pragma once
// A genre of the library's genre grid.
#include "core/datamusicgenre.h"
#include "widget/frametrackgroupof.h"

class FrameMusicGenre : public FrameTrackGroupOf<DataMusicGenre>
{
    Q_OBJECT
public:
    explicit FrameMusicGenre(QWidget *parent = nullptr);

protected:
    Filter trackFilter() const override;
    QString titleText() const override;
    QString subtitleText() const override;
};
