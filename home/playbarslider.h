#pragma once
// The now-playing bar's position slider along its top edge. The device
// moves it; only the release of its handle seeks, which the bar's
// changedSliderBar() slots receive. A radio stream shows no handle.
#include <QObject>

class QSlider;

class PlayBarSlider : public QObject {
    Q_OBJECT
public:
    explicit PlayBarSlider(QObject *p_receiver);

    QSlider *slider() const { return slider_playbar; }

    void setSeekable(bool p_flagSeekable);
    // Moves the handle without a seek.
    void setPosition(int p_value);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    void paintBands();
    void connectSlider(bool p_flagConnect);

    QSlider *slider_playbar = nullptr;
    QObject *receiver = nullptr;
    int seekableShown = -1; // whether it shows as seekable, -1 before the first poll
    bool flagSeekable = true;
    bool flagConnected = false;
};
