#pragma once
// Every favourite track of the member (the cloud's playlist 0), 30 at a
// time as the user scrolls down: play one, all or all shuffled on the
// device, add one to a cloud playlist, or open its option popup. Each
// reload starts a new cycle; page replies of an earlier cycle are dropped,
// so a reload while a page is on its way never doubles rows.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

class CustomListWidget;
class DataPopup;
class Linker;
class MusicCollectionTrackDelegate;
class Proc_AddTackInPlayList;
class QWheelEvent;

class MusicList_CollectionTrack : public QWidget
{
    Q_OBJECT
public:
    explicit MusicList_CollectionTrack(QWidget *parent = nullptr);

public slots:
    // Drops the loaded tracks and loads the first page again.
    void slot_favoriteTrackChanged();

private slots:
    void slot_clickedPlayAll();
    void slot_clickedPlayShuffle();
    void slot_delegateClicked(int p_index, int p_btnType);
    void slot_playlistClicked(int p_playlistno);
    void slot_newPlaylistNameEdited(QString p_name);
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

protected:
    void wheelEvent(QWheelEvent *event) override;

private:
    QWidget *createPlayButtons();
    void requestPage();
    void setResult_page(const QJsonObject &p_reply);
    // The network play item of one row.
    QJsonObject playItem(int p_index) const;
    void requestPlay(const QJsonArray &p_items, bool p_flagShuffle);
    QJsonArray allPlayItems() const;

    static const int PAGE_SIZE = 30;
    const int HTTP_PAGE = 99;
    const int HTTP_PLAY = 96;

    QList<DataPopup *> list_track;
    MusicCollectionTrackDelegate *delegate = nullptr;
    CustomListWidget *listWidget = nullptr;
    Proc_AddTackInPlayList *proc_addPlaylist = nullptr;
    bool flagLoading = false;
    int total = 0;
    int cycle = 0;
    Linker *linker = nullptr;
};
