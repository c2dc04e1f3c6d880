#pragma once
// The page of one composer of the device library and the tracks. Smallest
// form: what the section router uses of it.
#include <QJsonObject>
#include <QString>
#include <QWidget>

class ComposerInfo : public QWidget
{
    Q_OBJECT
public:
    explicit ComposerInfo(QWidget *parent = nullptr);
    void setData(QJsonObject p_data);

signals:
    void signal_changedMenuName(QString p_menuName);
};
