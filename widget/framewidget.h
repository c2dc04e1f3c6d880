#pragma once
// The base of every cover-and-caption tile of the content grids. A tile
// keeps one item's record, shows its cover with the hover buttons and one to
// three text lines, and reports what the user does through the Linker: a
// hover button sends its code with the item's popup data, a click on the
// cover a navigation message. Cover and texts load at the first paint only,
// so tiles that are never shown cost no download.
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <QWidget>

class DataPopup;
class ImageLabel;
class Linker;
class QLabel;

class FrameWidget : public QWidget
{
    Q_OBJECT
public:
    FrameWidget(int p_type, QWidget *parent = nullptr);

    int getType() const { return type; }

    virtual void setData(const QJsonObject &p_json) = 0;
    virtual void setHover() = 0;

    // The playlist-add form of one library track for the cloud playlists.
    static QJsonObject playlistAddTrack(const DataPopup &p_track, const QString &p_coverPath);
    // Rows of a query on the local copy of the device's media database;
    // empty when it does not open or the query fails.
    static QVariantList queryLirk(const QString &p_sql, const QVector<QVariant> &p_values);
    // The item-record form of each row, in order.
    static QJsonArray popupTracksOf(const QVariantList &p_rows);

protected:
    virtual void setInit() = 0;
    virtual void setUIControl() = 0;
    virtual QJsonObject getDataForPopup() = 0;
    // The "pageCode" of a click on the cover.
    virtual QString pageCode() const = 0;
    // Keys a tile adds to its popup data for one hover code, and to a click.
    virtual QJsonObject hoverAdditions(const QString &p_code);
    virtual QJsonObject clickAdditions();
    // Starts the cover download and sets the texts; run once, at the first paint.
    virtual void paintFirstTime() {}

    void paintEvent(QPaintEvent *p_event) override;

    // A cover of the given kind with only the named hover buttons visible.
    ImageLabel *createCover(int p_coverType, bool p_favorite, bool p_play, bool p_more);
    QLabel *createTextLabel(const QString &p_style, int p_width);
    // Connects the cover's hover and click signals to this tile's slots.
    void connectCover(ImageLabel *p_cover, bool p_flagHover = true);
    // Sets a label's text elided at the right to its fixed width.
    static void setElidedText(QLabel *p_label, const QString &p_text);
    // Loads a cover from a path on the device's file server; false when the
    // path is not one (the cover keeps its default picture).
    static bool loadDeviceCover(ImageLabel *p_cover, const QString &p_path);
    // Loads a cover from a full address; only a valid http or https one.
    static bool loadWebCover(ImageLabel *p_cover, const QString &p_url);

    Linker *linker = nullptr;
    bool flagPaintPending = true;

protected slots:
    virtual void slot_clickedHover(QString p_code);
    virtual void slot_clickedItem();

private:
    int type = 0;
};
