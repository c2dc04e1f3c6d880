#pragma once
// Base of the delegates that draw a track list in edit mode: a check box at
// the left, the cover and texts in the middle (drawn by the derived
// delegate), a trash button at the right. It draws the common parts, turns
// completed left-button clicks on the check and trash areas into clicked(),
// and converts a row's record to and from the JSON object kept in the item.
#include <QAbstractItemDelegate>
#include <QFont>
#include <QJsonObject>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QVector>

#include "widget/delegate/delegateutil.h"

class AbstractEditListDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    enum ClickMode {
        CheckBox = 1,
        TrashBtn = 2,
    };
    Q_ENUM(ClickMode)

    struct ItemEditData {
        bool flagChecked = false;
        QString album_image;
        QString track_title;
        QString artist_name;
        QString album_title;
    };

    explicit AbstractEditListDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    static ItemEditData convertData_itemEditData(const QJsonObject &p_jsonObj);
    static QJsonObject getObjectJson_itemEditData(const ItemEditData &p_data);

    // Cut at the right to width - 10 by the font's metrics.
    static QString getElidedText(QString p_text, const int &p_width, QFont p_font);

    // The click areas of a row, tested in order: the trash button's column
    // at the right, then everything else (cover and texts count as the check).
    QVector<DelegateUtil::ButtonArea> hitAreas(const QRect &p_row) const;

signals:
    void clicked(int index, AbstractEditListDelegate::ClickMode clickMode);

protected:
    int imageSize;
    int margin;
    int rowHeight;
    int checkSize;
    int imageAreaWidth;

    QPixmap pixmap_checkOff;
    QPixmap pixmap_checkOn;
    QPixmap pixmap_trash;
};
