/*
 * Carries a tile from its first paint to the messages it sends. paintEvent() runs the tile's own
 * paintFirstTime() once, the place to fill the covers and labels made with the create functions. A
 * cover wired by connectCover() reports to two slots, which take getDataForPopup(), lay the tile's
 * additions over it and emit the result through the shared Linker. The static functions at the end
 * need no tile: they query the local media database and turn tracks or rows into JSON records.
 */
#include "widget/framewidget.h"

#include "core/datapopup.h"
#include "core/deviceapi.h"
#include "core/global.h"
#include "core/linker.h"
#include "core/sqlitehelper.h"
#include "widget/imagelabel.h"
#include "widget/uiutil.h"

#include <QLabel>
#include <QPainter>
#include <QStyleOption>

FrameWidget::FrameWidget(int p_type, QWidget *parent)
    : QWidget(parent), linker(Linker::getInstance()), type(p_type)
{
}

QJsonObject FrameWidget::hoverAdditions(const QString &)
{
    return QJsonObject();
}

QJsonObject FrameWidget::clickAdditions()
{
    return QJsonObject();
}

void FrameWidget::paintEvent(QPaintEvent *p_event)
{
    Q_UNUSED(p_event)
    // Painted as a plain widget, so its style sheet shows.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.end();
    // Cleared before the call, so a paint event that paintFirstTime() brings about does not start
    // it again.
    if (flagPaintPending) {
        flagPaintPending = false;
        paintFirstTime();
    }
}

ImageLabel *FrameWidget::createCover(int p_coverType, bool p_favorite, bool p_play, bool p_more)
{
    auto *cover = new ImageLabel(this);
    cover->setType(p_coverType);
    cover->setHiddenFavoriteButton(!p_favorite);
    cover->setHiddenPlayButton(!p_play);
    cover->setHiddenMoreButton(!p_more);
    return cover;
}

QLabel *FrameWidget::createTextLabel(const QString &p_style, int p_width)
{
    auto *label = new QLabel(this);
    label->setStyleSheet(p_style);
    label->setFixedWidth(p_width);
    return label;
}

void FrameWidget::connectCover(ImageLabel *p_cover, bool p_flagHover)
{
    // The click is connected in either case. The string form looks the slots up by name at run
    // time, so a renamed slot breaks the connection without a compile error.
    if (p_flagHover)
        connect(p_cover, SIGNAL(clickedHoverItem(QString)), this, SLOT(slot_clickedHover(QString)));
    connect(p_cover, SIGNAL(clickedItem()), this, SLOT(slot_clickedItem()));
}

void FrameWidget::setElidedText(QLabel *p_label, const QString &p_text)
{
    // Polished first: the width it is cut to is the one of its style sheet.
    p_label->ensurePolished();
    UiUtil::setElidedLabel(p_label, p_text, p_label->width());
}

bool FrameWidget::loadDeviceCover(ImageLabel *p_cover, const QString &p_path)
{
    const QUrl url = DeviceApi::fileUrl(p_path);
    if (!url.isValid())
        return false;
    p_cover->setImageUrl(url.toString());
    return true;
}

bool FrameWidget::loadWebCover(ImageLabel *p_cover, const QString &p_url)
{
    // Strict parsing refuses a malformed address instead of repairing it. A path such as
    // /img/a.png parses but has no scheme, so it is refused and the cover keeps its picture.
    const QUrl url(p_url, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        || url.host().isEmpty())
        return false;
    p_cover->setImageUrl(url.toString());
    return true;
}

void FrameWidget::slot_clickedHover(QString p_code)
{
    QJsonObject data = getDataForPopup();
    const QJsonObject additions = hoverAdditions(p_code);
    for (auto it = additions.begin(); it != additions.end(); ++it)
        data.insert(it.key(), it.value());
    emit linker->signal_clickedHoverItem(p_code, data);
}

void FrameWidget::slot_clickedItem()
{
    QJsonObject data = getDataForPopup();
    data.insert(QStringLiteral("pageCode"), pageCode());
    // Merged last: insert() replaces an existing key, so an addition wins over the popup data and
    // even over the pageCode set above.
    const QJsonObject additions = clickAdditions();
    for (auto it = additions.begin(); it != additions.end(); ++it)
        data.insert(it.key(), it.value());
    emit linker->signal_clickedMovePage(data);
}

QJsonObject FrameWidget::playlistAddTrack(const DataPopup &p_track, const QString &p_coverPath)
{
    return QJsonObject{
        {"album", p_track.getAlbum()},
        {"artists", QJsonArray{QJsonObject{{"name", p_track.getArtist()}}}},
        {"client_id", p_track.getId()},
        {"thumbnails", QJsonArray{QJsonObject{{"url", p_coverPath}}}},
        {"title", p_track.getTitle()},
        {"url", p_track.getData()},
        {"isFavorite", false},
        {"isSelected", false},
        {"mac_address", global.device.getDeviceID()},
        {"type", "music"},
    };
}

QVariantList FrameWidget::queryLirk(const QString &p_sql, const QVector<QVariant> &p_values)
{
    QVariantList rows;
    SqliteHelper helper;
    // Rows gathered before a failure are dropped, so the caller gets a full result or an empty
    // list, and cannot tell a failure from a query without matches.
    if (helper.addConnectionLirk().type() == QSqlError::NoError && !helper.exec(p_sql, rows, p_values))
        rows.clear();
    SqliteHelper::removeConnection(helper.getConnectionName());
    return rows;
}

QJsonArray FrameWidget::popupTracksOf(const QVariantList &p_rows)
{
    QJsonArray tracks;
    for (const QVariant &row : p_rows) {
        // A fresh record for each row, so nothing carries over from the row before.
        DataPopup track;
        track.setJsonData(QJsonObject::fromVariantMap(row.toMap()));
        tracks.append(track.getJsonData());
    }
    return tracks;
}
