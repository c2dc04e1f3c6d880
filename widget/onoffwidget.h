#pragma once
// The animated on/off switch of the settings pages and dialogs: a grey track
// with a white knob that slides right over a growing gold fill. Given a
// focus policy it is a Tab stop: Space switches it as a press does, and
// the keyboard's focus mark rings its track.
#include <QWidget>

class QLabel;
class QPropertyAnimation;

class OnOffWidget : public QWidget
{
    Q_OBJECT
public:
    // The gold fill behind the knob.
    class OnOffBackground : public QWidget
    {
    public:
        explicit OnOffBackground(QWidget *parent = nullptr);
    protected:
        void paintEvent(QPaintEvent *event) override;
    };

    // The keyboard's mark, over the knob and the fill.
    class OnOffRing : public QWidget
    {
    public:
        explicit OnOffRing(OnOffWidget *parent);
    protected:
        void paintEvent(QPaintEvent *event) override;
    };

    // The knob.
    class OnOffCircle : public QWidget
    {
    public:
        explicit OnOffCircle(QWidget *parent = nullptr);
    protected:
        void paintEvent(QPaintEvent *event) override;
    };

    explicit OnOffWidget(QWidget *parent = nullptr);

    // Shows a state at once, without animation and without a signal.
    void setValue(bool p_flagOn);
    bool getValue() const { return flagOn; }
    bool getCurrentValue() const { return flagOn; }
    void setEnabledAll(bool p_flagEnabled);

signals:
    // Only for changes the user makes by pressing.
    void signal_changed(bool flagOn);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Slides to the other state and tells it, as the user asked.
    void toggle();
    QPoint knobPos(bool p_flagOn) const;
    QSize fillSize(bool p_flagOn) const;

    bool flagOn = false;
    int duration = 100;
    QLabel *lb_off = nullptr;
    OnOffBackground *background = nullptr;
    QLabel *lb_on = nullptr;
    OnOffCircle *circle = nullptr;
    QPropertyAnimation *animation_circle = nullptr;
    QPropertyAnimation *animation_background = nullptr;
    bool flagEnabled = true;
};
