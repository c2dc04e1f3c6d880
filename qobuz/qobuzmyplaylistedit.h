/*
 * Fills in the steps that differ per service in the shared editor template: the header, the key,
 * the two requests and the content of a row. They all work on one stored playlist, apart from the
 * row content, which comes from the track passed in.
 */
#pragma once
// The editor of one Qobuz playlist the user created (see
// AbstractMyPlaylistEdit): the playlist's header over its check rows.
#include "qobuz/abstractqobuzsubwidget.h"
#include "widget/abstractmyplaylistedit.h"

class PlaylistImageDetailInfo_forQobuz;

namespace qobuz {

using QobuzMyPlaylistEditBase = AbstractMyPlaylistEdit<AbstractQobuzSubWidget, qobuz::TrackItemData>;

class QobuzMyPlaylistEdit : public QobuzMyPlaylistEditBase {
    Q_OBJECT
public:
    explicit QobuzMyPlaylistEdit(QWidget *parent = nullptr);

    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

public slots:
    void slot_detailInfo_btnClicked(AbstractImageDetailInfo_forQobuz::BtnClickMode clickMode) override;

protected:
    void showPlaylistHeader() override;
    // Empty until a playlist has been set.
    QString playlistKey() const override { return data_playlist.id; }
    void requestItems() override;
    void requestDelete(const QStringList &p_positions) override;
    AbstractEditListDelegate::ItemEditData editRow(const TrackItemData &p_track) const override;

private:
    PlaylistItemData data_playlist;
    // Created in the constructor with this widget as parent, so Qt deletes it.
    PlaylistImageDetailInfo_forQobuz *playlistImageDetailInfo = nullptr;
};

} // namespace qobuz
