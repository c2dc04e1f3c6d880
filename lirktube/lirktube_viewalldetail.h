#pragma once
// The playlists of one explore category. Only its frame so far: it keeps
// what the router hands it.
#include <QJsonObject>
#include <QWidget>

class LirkTube_ViewAllDetail : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTube_ViewAllDetail(QWidget *parent = nullptr);

    void setData(QJsonObject p_jsonData);
    QJsonObject getData() const { return data; }

signals:
    void signal_clickedViewAll(QJsonObject p_jsonObject);

private:
    QJsonObject data;
};
