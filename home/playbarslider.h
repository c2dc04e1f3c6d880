#pragma once
// The now-playing bar's position slider along its top edge. The device
// moves it; only the release of its handle seeks, which the bar's
// changedSliderBar() slots receive. A radio stream shows no handle. It
// moves every second while something plays, so it paints its own bands and
// handle, covering all of itself: nothing beneath is drawn again with it.
#include <QSlider>

class PlayBarSlider : public QSlider {
    Q_OBJECT
public:
    explicit PlayBarSlider(QObject *p_receiver, QWidget *p_parent = nullptr);

    void setSeekable(bool p_flagSeekable);
    // Moves the handle without a seek.
    void setPosition(int p_value);
    // As wide as it is drawn, and as QSlider finds it under the mouse.
    int handleWidth() const;

protected:
    void paintEvent(QPaintEvent *p_event) override;

private:
    void connectSlider(bool p_flagConnect);

    QObject *receiver = nullptr;
    int seekableShown = -1; // whether it shows as seekable, -1 before the first poll
    bool flagSeekable = true;
    bool flagConnected = false;
};
