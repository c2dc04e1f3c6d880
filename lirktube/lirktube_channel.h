#pragma once
// One YouTube channel: header, subscription and its videos. Only its frame
// so far: it keeps what the router hands it.
#include <QJsonObject>
#include <QWidget>

class LirkTube_Channel : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTube_Channel(QWidget *parent = nullptr);

    void setData(QJsonObject p_jsonData);
    QJsonObject getData() const { return data; }

private:
    QJsonObject data;
};
