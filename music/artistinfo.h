#pragma once
// The page of one artist of the device library. Smallest form: what the
// section router uses of it.
#include <QJsonObject>
#include <QString>
#include <QWidget>

class ArtistInfo : public QWidget
{
    Q_OBJECT
public:
    explicit ArtistInfo(QWidget *parent = nullptr);
    void setData(QJsonObject p_data);

signals:
    void signal_changedMenuName(QString p_menuName);
};
