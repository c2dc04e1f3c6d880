#pragma once
// The track row of the artist page: cover, title over artist, album,
// duration, and the add, heart and menu buttons. The cover loads at the
// first paint.
#include "widget/abstracttrackrow.h"

class QImage;

class TrackInfo : public AbstractTrackRow
{
    Q_OBJECT
public:
    explicit TrackInfo(int op_type, QWidget *parent = nullptr);

    void setDataTrackInfo(DataPopup *p_track, QString p_albumArt) override;

protected:
    void paintEvent(QPaintEvent *p_event) override;

private slots:
    void slot_loadImage(const QImage &image);

private:
    QLabel *lb_cover = nullptr;
    QLabel *lb_albumName = nullptr;
    bool flagFirstPaint = true;
};
