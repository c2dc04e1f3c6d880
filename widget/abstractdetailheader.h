#pragma once
// What the detail headers of the service pages share: the cover on the left
// and, beside it, title, subtitle lines, the image-button row, the play row
// and the notice for albums that cannot be played. The header only shows
// data and reports clicks; the page decides what a click does.
#include <QJsonObject>
#include <QList>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QVariant>
#include <QWidget>

class ElidedLabel;
class CoverFetcher;
class QLabel;
class QPushButton;
class QVBoxLayout;

class AbstractDetailHeader : public QWidget
{
    Q_OBJECT
public:
    // Removes the "[tag]" and "<tag>" markup of biographies.
    static QString stripHtmlTags(const QString &p_text);

    void paintImage(const QPixmap &p_image);
    // Favourite-delete shows when the item is a favourite, favourite-add otherwise.
    void setFavorite(bool p_flagFavorite);
    // The cover label and the default cover keep their first size.
    void setImageSizeRadius(int p_width, int p_height, int p_radius);
    void setDescription(const QString &p_text);
    void setVisibleButtons(bool p_flagShow);
    void setVisiblePlayButtons(bool p_flagShow);
    // For the editors of own playlists: no play row, no button row.
    void hideButtonRows();

    QVariant getItemId() const { return itemId; }
    bool isFavorite() const { return flagFavorite; }
    bool isMyData() const { return flagMyData; }

public slots:
    virtual void initView();
    virtual void setMyData(bool p_flagMine) { flagMyData = p_flagMine; }
    virtual void setMyFavoriteIds_fromTidal(const QList<QVariant> &p_ids) { myFavoriteIds = p_ids; }
    virtual void setMyFavoriteIds_fromQobuz(const QList<QVariant> &p_ids) { myFavoriteIds = p_ids; }

protected slots:
    virtual void slot_tidal_completeReq_listAll_myFavoritesIds(const QJsonObject &) {}

protected:
    struct Look {
        QSize cover;
        QString defaultCover;
        Qt::Alignment coverAlignment;
        // Header width less this gives the description's width.
        int descriptionInset;
    };

    AbstractDetailHeader(const Look &p_look, QWidget *parent);

    void resizeEvent(QResizeEvent *event) override;

    // Emits the signal of the concrete base with its own enumeration.
    virtual void emitClicked(int p_mode) = 0;
    // The downloaded cover as it is to be painted.
    virtual QPixmap scaleDownloaded(const QPixmap &p_image) const;

    void showDefaultCover();
    // Drops a cover still on its way: it belongs to the item shown before.
    void cancelCoverDownload();
    // Fetches a cover; a cover asked for later, or the default cover shown
    // meanwhile, wins over this one.
    void downloadCover(const QString &p_url);
    // Whether the stored favourite ids hold the shown item.
    bool favoriteIdsContainItem() const { return myFavoriteIds.contains(itemId); }
    bool hasTitle() const;
    // Stores the user's favourite ids; with p_flagApply, an item already
    // shown takes its favourite state from them.
    void storeFavoriteIds(const QList<QVariant> &p_ids, bool p_flagApply);
    void setPossiblePlayRows(bool p_flagPlayable);

    // The playlist headers of both bases: the empty state, the buttons an
    // own playlist hides, and the fill from a playlist's fields.
    void initPlaylistView();
    void applyPlaylistOwnership(bool p_flagMine);
    void showPlaylist(const QString &p_title, const QString &p_description, const QString &p_owner,
                      const QVariant &p_id, bool p_flagCreatedByUser);

    QVBoxLayout *vl_text = nullptr;
    QLabel *lb_title = nullptr;
    ElidedLabel *lb_description = nullptr;
    QLabel *lb_owner = nullptr;
    QLabel *lb_artist = nullptr;
    QWidget *widget_spacer = nullptr;
    QPushButton *btn_addCollect = nullptr;
    QPushButton *btn_fav_toAdd = nullptr;
    QPushButton *btn_fav_toDelete = nullptr;
    QPushButton *btn_more = nullptr;
    bool flagMyData = false;
    int image_width = 0;
    int image_height = 0;
    int image_cornerRadius = 3;
    QVariant itemId;
    QList<QVariant> myFavoriteIds;
    QPixmap pixmap_default;
    QPixmap pixmap_downloaded;
    QLabel *lb_image = nullptr;
    QWidget *widget_btnRow = nullptr;
    QWidget *widget_playRow = nullptr;
    QWidget *widget_lockRow = nullptr;
    bool flagFavorite = false;

private slots:
    void slot_fileDownload_loadImage(const QImage &p_image);
    void slot_btnClicked_mode();

private:
    void setupTextColumn();
    void fitDescriptionWidth();
    QWidget *createButtonRow();
    QWidget *createPlayRow();
    QWidget *createLockRow();
    QPushButton *createModeButton(const QString &p_objectName, const QString &p_image, int p_mode);

    int descriptionInset;
    CoverFetcher *covers = nullptr;
};
