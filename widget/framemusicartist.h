#pragma once
// An artist of the library's artist grid.
#include "widget/abstractframetrackgroup.h"

class DataMusicArtist;

class FrameMusicArtist : public AbstractFrameTrackGroup
{
    Q_OBJECT
public:
    explicit FrameMusicArtist(QWidget *parent = nullptr);

    void setData(const QJsonObject &p_json) override;
    DataMusicArtist *getData() const { return data; }

protected:
    Filter trackFilter() const override;
    QString titleText() const override;
    QString subtitleText() const override;
    QString albumArt() const override;

private:
    DataMusicArtist *data = nullptr;
};
