#pragma once
// The page of one genre of the device library and its tracks. Smallest form:
// what the section router uses of it.
#include <QJsonObject>
#include <QString>
#include <QWidget>

class GenreInfo : public QWidget
{
    Q_OBJECT
public:
    explicit GenreInfo(QWidget *parent = nullptr);
    void setData(QJsonObject p_data);

signals:
    void signal_changedMenuName(QString p_menuName);
};
