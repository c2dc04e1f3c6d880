#pragma once
// Every album of a Qobuz list, paged by 30; an artist's releases ("page"
// set) come in one reply without the latest release. Each album view-all
// code has a page of its own.
#include "qobuz/abstractqobuzlistall.h"

namespace qobuz {

class QobuzAlbumListAll : public AbstractQobuzListAll {
    Q_OBJECT
public:
    explicit QobuzAlbumListAll(QWidget *parent = nullptr);

public slots:
    void slot_applyResult_albums(QList<qobuz::AlbumItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

protected:
    // For a list of other tiles or another first title.
    QobuzAlbumListAll(const QString &p_firstTitle, tidal::AbstractItem::ImageSizeMode p_sizeMode, QWidget *parent);

    QString readData(const QJsonObject &p_data, QString &p_title) override;
    void requestPage(ProcCommon *p_proc, int p_offset) override;
    int countHeld() const override { return list_album.size(); }
    void clearHeld() override;
    // The list comes in one reply: it ends paging.
    virtual bool isSingleReply() const { return !pageInfo.page.isEmpty(); }

    PageInfo_AlbumAllView pageInfo;

private:
    tidal::AbstractItem::ImageSizeMode sizeMode;
    QList<AlbumItemData> list_album;
};

} // namespace qobuz
