#pragma once
// What the three album tiles of the device library share: the album row,
// the cover from the device's file server, a title and a subtitle, and the
// album's tracks read from the local media database at every hover and
// click, so that a refreshed database shows at the next action.
#include "widget/framewidget.h"

class DataAlbum;

class AbstractFrameAlbum : public FrameWidget
{
    Q_OBJECT
public:
    struct Look {
        int kind;
        int opType;
        int coverType;
        int textWidth;
        QString titleStyle;
        // Recent tiles show the artist and fetch the cover whenever a device
        // is connected; the library tile shows its number of songs and
        // fetches only a cover it has a path for.
        bool flagRecent;
    };
    // The look of a recently played (kind 0) or added (kind 1) album.
    static Look recentLook(int p_kind, bool p_flagSmall);

    AbstractFrameAlbum(const Look &p_look, QWidget *parent = nullptr);

    void setData(const QJsonObject &p_json) override;
    void setHover() override;
    DataAlbum *getAlbum() const { return data; }

    // The album's tracks in track order, in the item-record form.
    static QJsonArray albumTracks(int p_albumId);
    // The album's tracks in the playlist-add form, with the album's cover.
    static QJsonArray albumPlaylistAddTracks(int p_albumId, const QString &p_coverPath);

protected:
    void setInit() override;
    void setUIControl() override;
    QJsonObject getDataForPopup() override;
    QString pageCode() const override { return QStringLiteral("albumInfo"); }
    QJsonObject hoverAdditions(const QString &p_code) override;

    void paintFirstTime() override;

    DataAlbum *data = nullptr;
    ImageLabel *lb_img = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_artist = nullptr;
    Look look;
};
