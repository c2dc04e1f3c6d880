#pragma once
// A genre of the library's genre grid.
#include "widget/abstractframetrackgroup.h"

class DataMusicGenre;

class FrameMusicGenre : public AbstractFrameTrackGroup
{
    Q_OBJECT
public:
    explicit FrameMusicGenre(QWidget *parent = nullptr);

    void setData(const QJsonObject &p_json) override;
    DataMusicGenre *getData() const { return data; }

protected:
    Filter trackFilter() const override;
    QString titleText() const override;
    QString subtitleText() const override;
    QString albumArt() const override;

private:
    DataMusicGenre *data = nullptr;
};
