#pragma once
// Header of the Bugs music-PD album page: cover, title, the curator, the
// track count with the total time, and the album's tags as buttons.
#include "widget/abstractimagedetailinfo.h"

#include <QList>

class QLabel;
class TagListWidget;

namespace bugs {

struct PD_AlbumItemData;
struct TrackItemData;

class PDAlbumImageDetailInfo : public AbstractImageDetailInfo
{
    Q_OBJECT
public:
    explicit PDAlbumImageDetailInfo(QWidget *parent = nullptr);

    void initView() override;
    void setData_fromBugsData(const bugs::PD_AlbumItemData &p_data);
    // "총 N개 트랙 · total time"; hidden for an empty list.
    void setTrackCountTime(const QList<bugs::TrackItemData> &p_tracks);

    // Seconds as "m:ss", or "h:mm:ss" from one hour on.
    static QString formatTotalTime(int p_seconds);
    // A length "m:ss" (or "h:mm:ss") in seconds; 0 when it does not parse.
    static int parseLength(const QString &p_len);

signals:
    void signal_tagBtnClicked(int index_tag);

private slots:
    void slot_tagBtnClicked(int p_index) { emit signal_tagBtnClicked(p_index); }

private:
    QList<int> list_tag_id;
    QLabel *lb_info = nullptr;
    TagListWidget *tagList = nullptr;
};

} // namespace bugs
