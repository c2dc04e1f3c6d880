#pragma once
// The now-playing bar's repeat and shuffle buttons: the pictures of the
// device's modes and whether the play type lets them be clicked.
#include <QObject>
#include <QString>

class DataNowPlaying;
class QPushButton;

class PlayBarModeButtons : public QObject {
    Q_OBJECT
public:
    // The clicks of both buttons go to p_receiver's clickedBtn() while the
    // play type allows them.
    PlayBarModeButtons(QPushButton *p_repeat, QPushButton *p_shuffle, QObject *p_receiver);

    void show(const DataNowPlaying &p_now);

private:
    void setActive(QPushButton *p_button, bool p_flagActive);

    QPushButton *btn_rep = nullptr;
    QPushButton *btn_shu = nullptr;
    QObject *receiver = nullptr;
    QString shownFor; // play type and modes the two buttons show
};
