#pragma once
// What the Qobuz explore and genre pages share: the four featured album
// sections ("Classic", "Still trending", "Press awards" as tile rows, "Top
// release" as album rows), their requests for one genre, their "View All"
// targets and the clicks on their items. Replies of an earlier load are
// dropped.
#include "qobuz/abstractqobuzsubwidget.h"
#include "qobuz/sectionretries.h"

class QHBoxLayout;

namespace qobuz {

class AbstractQobuzFeaturedMain : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    enum Section { Section_Classic = 1, Section_StillTrending = 2, Section_PressAwards = 3, Section_TopRelease = 4 };
    static constexpr int topReleaseListHeight = 350;

public slots:
    void slot_clickBtn_subTitle_side(int btnId) override;
    void slot_clickedItemAlbum(tidal::AbstractItem::ClickMode clickMode) override;
    void slot_clickedItemAlbum_inList(int index, tidal::AbstractTidalTrackDelegate::ClickMode clickMode) override;
    void slot_thumbnailDownloaded_fotListWidget_track() override;
    void slot_optMorePopup_menuClicked(OptMoreTypes::ClickMode clickMode, int index, int section) override;
    void slot_applyResult_classic(QList<qobuz::AlbumItemData> list, QJsonArray, bool);
    void slot_applyResult_stillTrending(QList<qobuz::AlbumItemData> list, QJsonArray, bool);
    void slot_applyResult_pressAwards(QList<qobuz::AlbumItemData> list, QJsonArray, bool);
    void slot_applyResult_topRelease(QList<qobuz::AlbumItemData> list, QJsonArray, bool);

protected:
    // p_flagRetryEmpty: an empty or failed section is asked again (bounded)
    // before it shows its no-data line; otherwise it stays empty.
    AbstractQobuzFeaturedMain(bool p_flagRetryEmpty, QWidget *parent);

    // The sections' rows, top to bottom; "Still trending" only when asked.
    void addSections(bool p_flagStillTrending);
    // Empties every section and asks for all four for p_genreId.
    void loadSections(int p_genreId);

private:
    void requestSection(int p_section);
    void applySection(int p_section, const QList<AlbumItemData> &p_list);
    QList<AlbumItemData> *listOf(int p_section);

    bool flagRetryEmpty;
    int genreId = 0;
    SectionRetries retries;
    QList<AlbumItemData> list_classic;
    QList<AlbumItemData> list_stillTrending;
    QList<AlbumItemData> list_pressAwards;
    QList<AlbumItemData> list_topRelease;
    QHBoxLayout *hl_classic = nullptr;
    QHBoxLayout *hl_stillTrending = nullptr;
    QHBoxLayout *hl_pressAwards = nullptr;
    QListWidget *listWidget_topRelease = nullptr;
};

} // namespace qobuz
