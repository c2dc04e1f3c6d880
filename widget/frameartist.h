#pragma once
// A recommended artist of the music home and the search results: a round
// cover, fetched only when a device is connected at the first paint.
#include "widget/abstractframetrackgroup.h"

class DataArtist;

class FrameArtist : public AbstractFrameTrackGroup
{
    Q_OBJECT
public:
    explicit FrameArtist(QWidget *parent = nullptr);

    void setData(const QJsonObject &p_json) override;
    DataArtist *getData() const { return data; }

protected:
    Filter trackFilter() const override;
    QString titleText() const override;
    QString albumArt() const override;

private:
    DataArtist *data = nullptr;
};
