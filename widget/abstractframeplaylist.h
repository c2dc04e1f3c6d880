#pragma once
// What the member's and a friend's playlist tiles share: the playlist as
// listed, refreshed with its first tracks from the cloud as soon as the tile
// gets it, so that play finds them ready. The tracks are files on a device
// and leave the tile in the form of the device's network play.
#include "widget/framewidget.h"

#include <QPointer>

class Data_M_PlayList;
class NetworkHttp;

class AbstractFramePlayList : public FrameWidget
{
    Q_OBJECT
public:
    struct Look {
        int kind;
        int coverType;
        int textWidth;
        bool flagFriend;
    };

    AbstractFramePlayList(const Look &p_look, QWidget *parent = nullptr);

    void setData(const QJsonObject &p_json) override;
    void setHover() override;
    Data_M_PlayList *getPlayList() const { return data; }

    // One track's network play entry as the device wants it for a file that
    // another device serves: the folder as an address of the device's own
    // relay, the file name apart, and the holder's ID behind a "?".
    static QJsonObject networkPlayTrack(const QJsonObject &p_entry);

protected:
    void setInit() override;
    void setUIControl() override;
    QJsonObject getDataForPopup() override;
    QString pageCode() const override { return QStringLiteral("playListInfo"); }
    void paintFirstTime() override;

protected slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    void requestTracks();

    Look look;
    Data_M_PlayList *data = nullptr;
    ImageLabel *lb_img = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_owner = nullptr;
    QPointer<NetworkHttp> pendingFetch;
};
