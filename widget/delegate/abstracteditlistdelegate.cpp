/*
 * Paints the common parts of an edit-mode row and tells which part was clicked. The row's state
 * travels as a JSON object in Qt::UserRole: getObjectJson_itemEditData() builds it, and paint()
 * reads it back through convertData_itemEditData(). Mouse events are tested against hitAreas(),
 * whose codes are the ClickMode values that clicked() carries.
 */
#include "widget/delegate/abstracteditlistdelegate.h"

#include "core/jsonutil.h"
#include "widget/outsidetext.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
const QColor COLOR_EDIT_SEPARATOR(77, 77, 77);
const QColor COLOR_CHECKED(51, 51, 51);
const int TRASH_ICON = 40;
} // namespace

AbstractEditListDelegate::AbstractEditListDelegate(QObject *parent)
    : QAbstractItemDelegate(parent), imageSize(60), margin(20), rowHeight(70), checkSize(50), imageAreaWidth(0),
      pixmap_checkOff(":images/playlist/list_check_off.png"), pixmap_checkOn(":images/playlist/list_check_on.png"),
      pixmap_trash(":images/playlist/fol_del_ico.png")
{
    // Cover plus a margin on both sides: 60 + 2 * 20 = 100.
    imageAreaWidth = imageSize + 2 * margin;
}

void AbstractEditListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const QRect rect = option.rect;
    const int width = rect.width();
    painter->save();
    DelegateUtil::drawSeparator(painter, rect.bottomLeft(), rect.bottomRight(), COLOR_EDIT_SEPARATOR);

    const ItemEditData data = convertData_itemEditData(index.data(Qt::UserRole).toJsonObject());
    // The fill stops one pixel above the bottom, so the separator drawn before it stays visible.
    if (data.flagChecked)
        painter->fillRect(rect.adjusted(0, 0, 0, -1), COLOR_CHECKED);
    const QPixmap &check = data.flagChecked ? pixmap_checkOn : pixmap_checkOff;
    // Centred in height: (70 - 50) / 2 leaves 10 pixels above and below.
    painter->drawPixmap(QRect(rect.left(), rect.top() + (rowHeight - checkSize) / 2, checkSize, checkSize), check);

    // In a row 400 wide and 70 high the icon spans 340 to 380 across and 16 to 56 down, 40 by 40
    // pixels.
    painter->drawPixmap(rect.adjusted(width - margin - TRASH_ICON, 16, -margin, -14), pixmap_trash);
    painter->restore();
}

QSize AbstractEditListDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), rowHeight);
}

QVector<DelegateUtil::ButtonArea> AbstractEditListDelegate::hitAreas(const QRect &p_row) const
{
    // The trash area is the last 60 pixels, the icon's 40 plus the margin of 20, over the full row
    // height.
    return {{TrashBtn, p_row.adjusted(p_row.width() - imageSize, 0, 0, 0)},
            {CheckBox, p_row.adjusted(0, 0, -imageSize, 0)}};
}

bool AbstractEditListDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                           const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // No row code: a press outside both areas completes no click.
    const int part = DelegateUtil::clickedPart(event, model, index, hitAreas(option.rect), 0);
    if (part != 0)
        emit clicked(index.row(), static_cast<ClickMode>(part));
    return true;
}

AbstractEditListDelegate::ItemEditData AbstractEditListDelegate::convertData_itemEditData(const QJsonObject &p_jsonObj)
{
    // A missing key leaves the row unchecked or the text empty.
    ItemEditData data;
    data.flagChecked = JsonUtil::getBool(p_jsonObj, "flagChecked", false);
    data.album_image = JsonUtil::getString(p_jsonObj, "album_image", QString());
    data.track_title = JsonUtil::getString(p_jsonObj, "track_title", QString());
    data.artist_name = JsonUtil::getString(p_jsonObj, "artist_name", QString());
    data.album_title = JsonUtil::getString(p_jsonObj, "album_title", QString());
    return data;
}

QJsonObject AbstractEditListDelegate::getObjectJson_itemEditData(const ItemEditData &p_data)
{
    // The keys must match those read in convertData_itemEditData(); a renamed one would silently
    // fall back to its default there.
    return QJsonObject{{"album_image", p_data.album_image},
                       {"track_title", p_data.track_title},
                       {"artist_name", p_data.artist_name},
                       {"album_title", p_data.album_title},
                       {"flagChecked", p_data.flagChecked}};
}

QString AbstractEditListDelegate::getElidedText(QString p_text, const int &p_width, QFont p_font)
{
    // A width of 200 leaves 190 pixels for the text and its ellipsis.
    return QFontMetrics(p_font).elidedText(OutsideText::cut(p_text), Qt::ElideRight, p_width - 10);
}
