#pragma once
// Row of the "Add to Playlist" chooser: cover, title and track count; a
// left-button click completed inside the row reports the row.
#include <QAbstractItemDelegate>
#include <QPixmap>

namespace tidal {

class DlgChoosePlaylistDelegate : public QAbstractItemDelegate {
    Q_OBJECT
public:
    explicit DlgChoosePlaylistDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

signals:
    void clicked(int index);

protected:
    // What a row shows: its title and, with flagCount, its track count.
    struct ChooserRow {
        QString title;
        int count = 0;
        bool flagCount = false;
    };
    virtual ChooserRow rowOf(const QModelIndex &p_index) const;

private:
    QPixmap pixmap_add;
    QPixmap pixmap_default;
};

} // namespace tidal
