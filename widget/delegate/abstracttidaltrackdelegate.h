#pragma once
// Base of the track rows of the streaming-service pages (TIDAL, Qobuz,
// Bugs): rows 70 high with a button column at the right (menu, optional
// favourite, optional add-to-playlist), a left-button click reported only
// when press and release fall in the same area, and the column split of
// the texts. The icons are painted into the same rectangles the clicks hit.
#include "service/records/tidal/trackitemdata.h"
#include "widget/delegate/delegateutil.h"

#include <QAbstractItemDelegate>
#include <QPixmap>
#include <QRect>
#include <QVector>

namespace tidal {

class AbstractTidalTrackDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    enum ClickMode {
        AllBox = 1,
        MoreBtn = 2,
        FavBtn = 3,
        AddCollectionBtn = 4,
    };
    Q_ENUM(ClickMode)

    // Bits of p_options: 2 a favourite button, 4 an add-to-playlist button.
    AbstractTidalTrackDelegate(int p_section, int p_options, QObject *parent = nullptr);

    int getSection() const { return section; }
    int getOptions() const { return options; }
    int getButtonAreaWidth() const { return btnAreaWidth; }

    // Widths of the duration, title and third (album or artists) columns.
    struct Columns {
        int duration;
        int title;
        int third;
    };
    // Splits the width the texts share: a tenth (at least 60) for the
    // duration, six tenths of the rest for the title, the rest less 20.
    static Columns splitColumns(int p_textWidth);

    // The click areas of a row, in the order they are tested; disabled
    // buttons are left out and their room belongs to the row.
    QVector<DelegateUtil::ButtonArea> hitAreas(const QRect &p_row) const;
    QRect moreRect(const QRect &p_row) const;
    QRect favRect(const QRect &p_row) const;
    QRect addRect(const QRect &p_row) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void clicked(int index, tidal::AbstractTidalTrackDelegate::ClickMode clickMode);

protected:
    // The row's track, from the JSON the row keeps under Qt::UserRole.
    static TrackItemData trackOf(const QModelIndex &p_index);
    // The duration text centred in the column that ends at the buttons.
    void drawDuration(QPainter *p_painter, const QRect &p_row, int p_durationWidth, int p_seconds) const;
    void drawDuration(QPainter *p_painter, const QRect &p_row, int p_durationWidth, const QString &p_text) const;
    // The favourite icon of the row's state, in the favourite's click area.
    void drawFavorite(QPainter *p_painter, const QRect &p_row, bool flagFavorite) const;

    // What a track row shows, read from the row by each service.
    struct RowTexts {
        QString title;
        QString artists;
        QString album;
        int seconds;
    };
    // The list row: cover, title over artists, album, duration.
    void drawCoverRow(QPainter *p_painter, const QRect &p_row, const QModelIndex &p_index, const Columns &p_col,
                      const RowTexts &p_texts) const;
    // The album row: p_mark, then title and artists on one line aligned by
    // p_textFlags, duration; no cover and no album.
    void drawPlayMarkRow(QPainter *p_painter, const QRect &p_row, const Columns &p_col, const QPixmap &p_mark,
                         int p_textFlags, const RowTexts &p_texts) const;

    const int iconWidth = 60;
    const int margin = 20;
    int section;
    int options;
    bool flagAddBtn;
    bool flagFavBtn;
    int btnAreaWidth;

    QPixmap pixmap_favOn;
    QPixmap pixmap_favOff;
    QPixmap pixmap_add;
    QPixmap pixmap_more;
};

} // namespace tidal
