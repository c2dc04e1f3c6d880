#pragma once
// The design the chart page and the new-music page share: three segment
// tabs (tracks as rows, albums and music videos as tiles) of one Bugs
// genre chosen in a filter overlay, each tab loaded 30 at a time as the
// wheel turns. Every activation and every genre change empties the tabs
// and loads the current one from its first page; replies of an earlier
// load are dropped.
#include "bugs/abstractbugstrackalbumtabs.h"
#include "bugs/convertgenrecode_bugsapi.h"
#include "widget/filteroptdata.h"

#include <QVariant>

namespace bugs {

class AbstractBugsMusicTabs : public AbstractBugsTrackAlbumTabs {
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

    QVariant selectedGenreCode() const { return selected_genreCode; }

public slots:
    void slot_btnClicked_playAll() override;
    void slot_btnClicked_playShuffle() override;
    void slot_applyResult_videos(QList<bugs::VideoItemData> list_video, QJsonArray jsonArr_dataToPlay,
                                 bool flag_lastPage) override;
    void slot_clickedItemVideo(tidal::AbstractItem::ClickMode p_clickMode) override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode p_clickMode, int p_index, int p_section) override;

private slots:
    void slot_filterClicked() override;
    void slot_chooseFilterOption(QVariant selected_filterCode, QString selected_filterName) override;

protected:
    void setUIControl() override;

    void resetFilter() override;
    int heldCount(int p_section) const override;
    void sendPage(ProcBugsAPI *p_client, int p_section, int p_page) override;
    void clearRecords() override;

private:
    // The "All" column of the filter: every genre first, then the service's.
    QList<FilterOptData> allColumnChoices() const;

    Design design;
    QVariant selected_genreCode;

    QList<VideoItemData> list_video;
    QJsonArray jsonArr_videos;
};

} // namespace bugs
