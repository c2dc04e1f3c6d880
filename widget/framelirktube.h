#pragma once
// One LirkTube video. A click plays it; the favourite button toggles the
// member's favourite in the cloud, and the heart follows only what the
// cloud accepted. Pages may ask it to learn the favourite state first.
#include "widget/framewidget.h"

#include <QPointer>

class DataPopup;
class Data_LT_Track;
class NetworkHttp;

class FrameLirkTube : public FrameWidget
{
    Q_OBJECT
public:
    FrameLirkTube(int p_type, bool p_flagSmall, QWidget *parent = nullptr);

    void enableTrackInfoRequest() { flagRequestTrackInfo = true; }
    void setData(const QJsonObject &p_json) override;
    // A video as the channel-page crawler gives it.
    void setDataTrack(const QJsonObject &p_json);
    QJsonObject getData() const;
    void setHover() override;
    Data_LT_Track *getTrack() const { return track; }

    // The item record of a track: its video id is the text after "?v=".
    static void mirrorTrack(const Data_LT_Track &p_track, DataPopup &p_item);
    // "View Count 1,234"; a negative or unreadable count shows as 0.
    static QString viewCountText(const QString &p_viewCount);

protected:
    void setInit() override;
    void setUIControl() override;
    QJsonObject getDataForPopup() override;
    QString pageCode() const override { return QString(); }
    void paintFirstTime() override;

protected slots:
    void slot_clickedHover(QString p_code) override;
    void slot_clickedItem() override;
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    void requestTrackInfo();
    void requestFavorite();
    bool isFavorite() const;

    int popupType = 0;
    bool flagSmall = false;
    bool flagCrawled = false;
    bool flagRequestTrackInfo = false;
    Data_LT_Track *track = nullptr;
    DataPopup *item = nullptr;
    ImageLabel *lb_img = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_channel = nullptr;
    QLabel *lb_views = nullptr;
    QPointer<NetworkHttp> pendingTrackInfo;
    QPointer<NetworkHttp> pendingFavorite;
};
