/*
 * A message widget whose text follows from an enum value and which tells its owner which mouse
 * button pressed it.
 */
#pragma once
// Centred message shown in place of an empty result.
#include <QWidget>

class NoData_Widget : public QWidget {
    Q_OBJECT
public:
    enum NoData_Message {
        Unknown = 0,
        FilterOptionBox = 1,
        Track_NoData = 2,
        Album_NoData = 3,
        Artist_NoData = 4,
        PD_Album_NoData = 5,
        MyAlbum_NoData = 6,
        Video_NoData = 7,
        Playlist_NoData = 8,
    };
    Q_ENUM(NoData_Message)

    explicit NoData_Widget(NoData_Message p_kind, QWidget *parent = nullptr);

signals:
    // Sent on the press, not the release, for whichever button went down.
    void signal_mousePressed(Qt::MouseButton);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString messageFor(NoData_Message p_kind) const;
};
