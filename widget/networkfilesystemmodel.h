#pragma once
// The file-system model of the media file tree: the folders and media files
// of one root, with a cache of what the tree learnt about each file (tags,
// thumbnail, favourite). A row's file-system facts are copied on its first
// use, its thumbnail is asked for on the first use of its picture and its
// favourite when it is first filled, so only painted rows cost work.
// The cache is keyed by file path, so rows that move (a sort, a file that
// appears) keep their own facts.
#include <QFileSystemModel>
#include <QHash>
#include <QJsonObject>
#include <QPixmap>
#include <QString>

class NetworkFileSystemModel : public QFileSystemModel
{
    Q_OBJECT
public:
    struct FileItem {
        int index = 0;
        QString filePath;
        QString fileName;
        QString duration;
        QString author;
        QString albumTitle;
        QString title;
        bool favorites = false;
        bool isFile = false;
        bool flagInit = false;
        bool flagThumbnailReq = false;
        QPixmap thumbnail;
    };

    explicit NetworkFileSystemModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Forgets every item and the pressed button (a new root).
    void clearCache();
    // Opens the cache for the rows of a root that finished loading (about
    // p_count of them); until then the rows give the base model's values.
    void initCache(int p_count);
    bool isCacheOpen() const { return flagCacheOpen; }

signals:
    void signal_reqThumbnail(int p_index, QString p_filePath, QString p_fileName);
    void signal_reqFavorites(int p_idnex);

private:
    // The item of the row, filled from the file system on first use.
    FileItem &filledItem(const QModelIndex &p_index) const;
    static QJsonObject rowObject(const FileItem &p_item);

    // The press the delegate matches with its release (its pressed role).
    int pressedButton = 0;
    bool flagCacheOpen = false;
    mutable QHash<QString, FileItem> cache;
};
