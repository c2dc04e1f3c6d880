#pragma once
// The full-screen now-playing page that every main content holds first in
// its page stack. Smallest form: the interface the main content uses; the
// now-playing view itself comes with the playback views.
#include <QJsonObject>
#include <QWidget>

class PlayFullScreenRelation : public QWidget
{
    Q_OBJECT
public:
    explicit PlayFullScreenRelation(QWidget *parent = nullptr);

signals:
    void signal_mustChangeMainMenuAndMovePage(int p_mainMenuCode, QJsonObject p_data);

public slots:
    void setDataPlayFullScreen(QJsonObject p_data);
};
