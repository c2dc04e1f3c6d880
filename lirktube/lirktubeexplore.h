#pragma once
// The "explore" tab: keyword categories and the cloud's curated playlists.
// Only its frame so far; the router hosts it.
#include <QJsonObject>
#include <QWidget>

class LirkTubeExplore : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTubeExplore(QWidget *parent = nullptr);

signals:
    void signal_clickedViewAll(QJsonObject p_jsonObject);
};
