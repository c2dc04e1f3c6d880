#pragma once
// The page of one cloud playlist and its tracks. Smallest form: what the
// section router uses of it.
#include <QJsonObject>
#include <QString>
#include <QWidget>

class Musice_playlist : public QWidget
{
    Q_OBJECT
public:
    explicit Musice_playlist(QWidget *parent = nullptr);
    void setData(QJsonObject p_jsonData);

signals:
    void signal_changedMenuName(QString p_menuName);
};
