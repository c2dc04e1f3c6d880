#pragma once
// Lists the member's cloud playlists (type 1 music, type 0 LirkTube) under
// a first row "Add a new playlist" (number -1). A click on a row hides the
// dialog and reports the row's playlist number.
#include "widget/abstractdialog.h"

#include <QJsonObject>

class QPushButton;
class QVBoxLayout;

namespace Dialog {

class Dialog_Playlist : public AbstractDialog
{
    Q_OBJECT
public:
    enum Type { LirkTube = 0, Music = 1 };

    explicit Dialog_Playlist(int p_type, QWidget *parent = nullptr);

    int getType() const { return type; }
    void requestPlaylist();

signals:
    void signal_clickedPlaylist(int p_playlistno);

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedPlaylist();

private:
    void clearRows();
    void appendRow(int p_playlistno, const QString &p_name, const QString &p_thumbnailUrl, int p_count);
    void appendMusicRows(const QJsonObject &p_reply);
    void appendLirkTubeRows(const QJsonObject &p_reply);

    const int HTTP_PLAYLIST_LIRKTUBE = 94;
    const int HTTP_PLAYLIST_MUSIC = 93;

    int type;
    // Numbers the list requests; a reply for an earlier one is dropped.
    int requestGeneration = 0;
    QVBoxLayout *vl_rows = nullptr;
};

} // namespace Dialog
