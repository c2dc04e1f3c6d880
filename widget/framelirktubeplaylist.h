#pragma once
// One LirkTube playlist of the cloud: it fetches the playlist's tracks as
// soon as it gets the playlist; hover and click both open the playlist page.
#include "widget/framewidget.h"

#include <QList>
#include <QPointer>

class DataPopup;
class Data_LT_PlayList;
class Data_LT_Track;
class NetworkHttp;

class FrameLirkTubePlayList : public FrameWidget
{
    Q_OBJECT
public:
    FrameLirkTubePlayList(int p_type, bool p_flagSmall, QWidget *parent = nullptr);

    void setData(const QJsonObject &p_json) override;
    void setHover() override;
    Data_LT_PlayList *getPlayList() const { return data; }
    int getTrackCount() const { return tracks.size(); }

protected:
    void setInit() override;
    void setUIControl() override;
    QJsonObject getDataForPopup() override;
    QString pageCode() const override { return QStringLiteral("playListInfo"); }
    QJsonObject hoverAdditions(const QString &p_code) override;
    QJsonObject clickAdditions() override;
    void paintFirstTime() override;

protected slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonData);

private:
    int popupType = 0;
    bool flagSmall = false;
    Data_LT_PlayList *data = nullptr;
    QList<Data_LT_Track *> tracks;
    QList<DataPopup *> items;
    ImageLabel *lb_img = nullptr;
    QLabel *lb_title = nullptr;
    QPointer<NetworkHttp> pendingFetch;
};
