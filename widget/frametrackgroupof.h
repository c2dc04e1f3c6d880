#pragma once
// A track-group tile over one library record of type TData: the record
// is filled by setData and gives the cover the tile paints.
#include "widget/abstractframetrackgroup.h"

template <class TData>
class FrameTrackGroupOf : public AbstractFrameTrackGroup
{
public:
    void setData(const QJsonObject &p_json) override { data->setData(p_json); }
    TData *getData() const { return data; }

protected:
    FrameTrackGroupOf(const Look &p_look, QWidget *parent)
        : AbstractFrameTrackGroup(p_look, parent), data(new TData(this))
    {
    }

    QString albumArt() const override { return data->getAlbum_art(); }

    TData *const data;
};
