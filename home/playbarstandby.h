#pragma once
// The now-playing bar's standby notice: the wake-up dialog, run modally
// when the device answers that it is asleep, at most once every ten seconds.
#include <QObject>

class DialogWakeUp;
class QWidget;

class PlayBarStandby : public QObject {
    Q_OBJECT
public:
    // The dialog is a child of p_bar.
    explicit PlayBarStandby(QWidget *p_bar);

    // Runs the notice unless it shows already or closed less than ten
    // seconds ago. The polls go on while it is open.
    void run();

private:
    DialogWakeUp *dlg_wakeUp = nullptr;
    qint64 lastWakeUpTime = 0;
};
