/*
 * Answers the decoration and user roles from one cached item per file path, and leaves the other
 * roles, except the pressed one, to the base model. Both data() and setData() reach the item
 * through filledItem(), which fills it on first use and asks for a file's favourite state. The
 * thumbnail is asked for separately, when data() first serves the picture. Results come in through
 * setData(): a pixmap under the decoration role, the other facts as a JSON object under the user
 * role. Until initCache() opens the cache, and again after clearCache(), both roles fall through
 * to the base model.
 */
#include "widget/networkfilesystemmodel.h"

#include "widget/delegate/filedelegate.h"
#include "widget/uiutil.h"

namespace {

const QString IMG_TREE_FOLDER = QStringLiteral(":images/icon_folder_bic.png");
const QString IMG_TREE_FILE = QStringLiteral(":images/def_mus_60.png");

} // namespace

NetworkFileSystemModel::NetworkFileSystemModel(QObject *parent)
    : QFileSystemModel(parent)
{
}

int NetworkFileSystemModel::rowCount(const QModelIndex &parent) const
{
    return QFileSystemModel::rowCount(parent);
}

int NetworkFileSystemModel::columnCount(const QModelIndex &parent) const
{
    return QFileSystemModel::columnCount(parent);
}

void NetworkFileSystemModel::clearCache()
{
    cache.clear();
    flagCacheOpen = false;
    pressedButton = 0;
}

void NetworkFileSystemModel::initCache(int p_count)
{
    // Items are made per file on first use, so a second report of the same
    // folder, or rows that come later, never give a row two items.
    cache.reserve(p_count);
    flagCacheOpen = true;
}

NetworkFileSystemModel::FileItem &NetworkFileSystemModel::filledItem(const QModelIndex &p_index) const
{
    const QString path = filePath(p_index);
    FileItem &item = cache[path];
    // Refreshed on each call, since the path keeps its item while a sort or a new file gives it
    // another row.
    item.index = p_index.row();
    if (item.flagInit)
        return item;
    item.filePath = path;
    item.fileName = fileName(p_index);
    item.title = item.fileName;
    item.isFile = !isDir(p_index);
    item.thumbnail = UiUtil::loadPixmap(item.isFile ? IMG_TREE_FILE : IMG_TREE_FOLDER);
    // Set before the signal below, so a slot that comes back for the same file finds a filled item
    // and does not ask again.
    item.flagInit = true;
    item.flagThumbnailReq = false;
    if (!item.isFile)
        return item;
    // A slot may add items, which moves them: look the item up again after.
    emit const_cast<NetworkFileSystemModel *>(this)->signal_reqFavorites(p_index.row());
    return cache[path];
}

QJsonObject NetworkFileSystemModel::rowObject(const FileItem &p_item)
{
    // Carries the keys that setData() reads back, plus the row; the picture travels under the
    // decoration role instead.
    return QJsonObject{{"index", p_item.index},          {"filePath", p_item.filePath},
                       {"fileName", p_item.fileName},    {"duration", p_item.duration},
                       {"author", p_item.author},        {"albumTitle", p_item.albumTitle},
                       {"title", p_item.title},          {"isFile", p_item.isFile},
                       {"favorites", p_item.favorites}};
}

QVariant NetworkFileSystemModel::data(const QModelIndex &index, int role) const
{
    // One value for the whole model, answered before the index is looked at, so every index gives
    // the same press.
    if (role == FileDelegate::ROLE_PRESSED)
        return pressedButton;
    if (!index.isValid() || !flagCacheOpen || (role != Qt::DecorationRole && role != Qt::UserRole))
        return QFileSystemModel::data(index, role);

    FileItem &item = filledItem(index);
    if (role == Qt::UserRole)
        return rowObject(item);
    // A copy, because a slot of the signal below may change the cache and leave the reference
    // dangling. The picture returned is therefore the one held before the request; a newer one
    // shows after setData() reports the change.
    const FileItem asked = item;
    if (asked.isFile && !asked.flagThumbnailReq) {
        item.flagThumbnailReq = true;
        emit const_cast<NetworkFileSystemModel *>(this)->signal_reqThumbnail(asked.index, asked.filePath,
                                                                             asked.fileName);
    }
    return asked.thumbnail;
}

bool NetworkFileSystemModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == FileDelegate::ROLE_PRESSED) {
        pressedButton = value.toInt();
        return true;
    }
    if (!index.isValid() || !flagCacheOpen || (role != Qt::DecorationRole && role != Qt::UserRole))
        return QFileSystemModel::setData(index, value, role);

    FileItem &item = filledItem(index);
    if (role == Qt::UserRole) {
        // The object replaces all these facts together: a missing key leaves its text empty or its
        // flag false. To change one fact, start from the object data() returns. The cache key
        // stays the path of the index, whatever filePath says.
        const QJsonObject json = value.toJsonObject();
        item.filePath = json.value("filePath").toString();
        item.fileName = json.value("fileName").toString();
        item.duration = json.value("duration").toString();
        item.author = json.value("author").toString();
        item.albumTitle = json.value("albumTitle").toString();
        item.title = json.value("title").toString();
        item.isFile = json.value("isFile").toBool();
        item.favorites = json.value("favorites").toBool();
    } else {
        // A value that is no picture clears the thumbnail.
        item.thumbnail = value.canConvert<QPixmap>() ? value.value<QPixmap>() : QPixmap();
    }
    emit dataChanged(index, index);
    return true;
}
