#pragma once
// The track row of the album page: a play icon, title, artist, duration,
// and the add, heart and menu buttons. It never shows a cover.
#include "widget/abstracttrackrow.h"

class TrackInfoEdit : public AbstractTrackRow
{
    Q_OBJECT
public:
    explicit TrackInfoEdit(QWidget *parent = nullptr);
};
