#pragma once
// A composer of the library's composer grid; its tracks in title order.
#include "widget/abstractframetrackgroup.h"

class DataMusicComposer;

class FrameMusicComposer : public AbstractFrameTrackGroup
{
    Q_OBJECT
public:
    explicit FrameMusicComposer(QWidget *parent = nullptr);

    void setData(const QJsonObject &p_json) override;
    DataMusicComposer *getData() const { return data; }

protected:
    Filter trackFilter() const override;
    QString titleText() const override;
    QString subtitleText() const override;
    QString albumArt() const override;

private:
    DataMusicComposer *data = nullptr;
};
