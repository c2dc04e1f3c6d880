#pragma once
// One LirkTube playlist of the maker's cloud: its header above the list of
// its videos. Works on its own too (the settings section hosts one).
#include <QJsonObject>
#include <QWidget>

class LirkTube_PlayList : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTube_PlayList(QWidget *parent = nullptr);

    // Shows the playlist of p_jsonData (its title named to the top bar).
    void setData(QJsonObject p_jsonData);

signals:
    void signal_changedMenuName(QString p_menuName);

private:
    QJsonObject jsonData;
};
