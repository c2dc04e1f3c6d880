#pragma once
// The design the chart page and the new-music page share: three segment
// tabs (tracks as rows, albums and music videos as tiles) of one Bugs
// genre chosen in a filter overlay, each tab loaded 30 at a time as the
// wheel turns. Every activation and every genre change empties the tabs
// and loads the current one from its first page; replies of an earlier
// load are dropped.
#include "bugs/abstractbugssubwidget.h"
#include "bugs/convertgenrecode_bugsapi.h"
#include "core/stalereplyguard.h"

#include <QVariant>

class FilterWidget;
class FlowLayout;
class QScrollArea;
class QStackedWidget;
class SegmentTabWidget;

namespace bugs {

class BugsChooseFilterOpt;
class BugsTrackDelegate;

class AbstractBugsMusicTabs : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    struct Design {
        QString title;
        QString firstChipText;
        int trackDelegateFlags = 3;
        int trackTabTopMargin = 0;
        // The list path of a content kind and genre.
        QString (*subPath)(ConvertGenreCode_BugsAPI::ContentType, const QVariant &) = nullptr;
    };

    AbstractBugsMusicTabs(const Design &p_design, QWidget *parent = nullptr);

    // No page-level scroll area to bring back to the top.
    void setActivePage() override;
    void setActivePage_bugs() override;

    QVariant selectedGenreCode() const { return selected_genreCode; }
    int currentTab() const { return curr_tab; }

public slots:
    void slot_btnClicked_playAll() override;
    void slot_btnClicked_playShuffle() override;
    void slot_applyResult_tracks(QList<bugs::TrackItemData> list_track, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_applyResult_albums(QList<bugs::AlbumItemData> list_album, bool flag_lastPage) override;
    void slot_applyResult_videos(QList<bugs::VideoItemData> list_video, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_clickedItemTrack_inList(int p_index, tidal::AbstractTidalTrackDelegate::ClickMode p_clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_delegate() override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

private slots:
    void slot_filterClicked();
    void slot_chooseFilterOption(QVariant selected_filterCode, QString selected_filterName);
    void slot_segmentTag_clicked(int clickedIndex);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void proc_wheelEvent_down() override;
    void setUIControl() override;
    void updateFavorite_track(const bugs::ItemPositionData &p_position) override;
    void updateFavorite_album(const bugs::ItemPositionData &p_position) override;

private:
    // One tab: its section is its index + 1.
    struct Tab {
        bool flagReqRunning = false;
        bool flagLastPage = false;
        StaleReplyGuard guard;
        QScrollArea *scrollArea = nullptr;
        FlowLayout *flow = nullptr; // the album and video tabs
    };
    void clearAll();
    void requestPage(int p_section);
    // The tab of a reply, or null when the reply is of an earlier load.
    Tab *tabOfReply(int p_section);
    int heldCount(int p_section) const;
    void showTab(int p_tab);
    QWidget *createTabPage(QWidget *p_inner);
    // The title, filter bar and overlay of a body, removed with it.
    void removeTitleRows();

    Design design;
    QVariant selected_genreCode;
    int curr_tab = -1;
    Tab tabs[3];

    QList<TrackItemData> list_track;
    QJsonArray jsonArr_tracks;
    QList<AlbumItemData> list_album;
    QList<VideoItemData> list_video;
    QJsonArray jsonArr_videos;

    FilterWidget *filterWidget = nullptr;
    SegmentTabWidget *segmentTab = nullptr;
    QStackedWidget *stackedTabs = nullptr;
    QListWidget *listWidget_track = nullptr;
    BugsTrackDelegate *delegate_track = nullptr;
    QPointer<BugsChooseFilterOpt> chooseFilterOpt;
    int titleBaseCount = 0; // rows of the title box before a body adds its own
};

} // namespace bugs
