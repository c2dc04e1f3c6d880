#pragma once
// A folder of the device's video library. It asks the device for the
// folder's videos as soon as it gets the folder; until they have come, play
// and a click only say that the information is not there yet.
#include "widget/framewidget.h"

#include <QList>
#include <QPointer>

class DataPopup;
class DataVideoAlbum;
class NetworkHttp;

class FrameVideo : public FrameWidget
{
    Q_OBJECT
public:
    explicit FrameVideo(QWidget *parent = nullptr);

    void setData(const QJsonObject &p_json) override;
    void setHover() override;
    DataVideoAlbum *getData() const { return data; }
    int getVideoCount() const { return videos.size(); }

protected:
    void setInit() override;
    void setUIControl() override;
    QJsonObject getDataForPopup() override;
    QString pageCode() const override { return QStringLiteral("videoInfo"); }
    QJsonObject clickAdditions() override;

protected slots:
    void slot_clickedHover(QString p_code) override;
    void slot_clickedItem() override;
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    bool reportUnavailable();

    DataVideoAlbum *data = nullptr;
    QList<DataPopup *> videos;
    QJsonArray videoArray;
    ImageLabel *lb_img = nullptr;
    QLabel *lb_title = nullptr;
    QPointer<NetworkHttp> pendingRequest;
};
