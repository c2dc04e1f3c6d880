#pragma once
// The TIDAL explore tab: a button per genre and per mood (from the lists
// every TIDAL client shares, shown once they have arrived), the entries to
// the NEW, TOP and TIDAL Rising pages, and a few suggested tracks and
// albums with "View All". A list that failed or came back empty is asked
// again at the next visit.
#include "tidal/abstracttidalsubwidget.h"
#include "tidal/proccommon.h"
#include "tidal/sectionloads.h"

class FlowLayout;
class QHBoxLayout;
class QListWidget;

namespace tidal {

class TidalExplore : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    explicit TidalExplore(QWidget *parent = nullptr);

    void setActivePage() override;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;
    void slot_applyResult_tracks(QList<tidal::TrackItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_applyResult_albums(QList<tidal::AlbumItemData> p_list, QJsonArray p_jsonArr, bool p_lastPage) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_clickBtn_choseDetailGenre();
    void slot_clickBtn_choseDetailMood();
    void slot_clickBtn_specificPart();

private:
    FlowLayout *addChoiceFlow();
    void addEntryRow(const QString &p_icon, const QString &p_text, int p_code);
    // One round button per entry of a shared list; false while it is empty.
    bool buildChoiceButtons(FlowLayout *p_flow, int p_count, ProcCommon::GenreMoodInfo (*p_entry)(int),
                            const char *p_slot);

    SectionLoads loads;
    FlowLayout *flow_genres = nullptr;
    FlowLayout *flow_moods = nullptr;
    bool flagGenresBuilt = false;
    bool flagMoodsBuilt = false;
    QListWidget *listWidget_track = nullptr;
    QHBoxLayout *hl_albums = nullptr;
    QList<TrackItemData> list_track;
    QJsonArray jsonArr_tracks;
    QList<AlbumItemData> list_album;
};

} // namespace tidal
