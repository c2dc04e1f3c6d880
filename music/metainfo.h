#pragma once
// The tags and file details of one track, as the device reads them. Smallest
// form: what the section router uses of it.
#include <QJsonObject>
#include <QWidget>

class MetaInfo : public QWidget
{
    Q_OBJECT
public:
    explicit MetaInfo(QWidget *parent = nullptr);
    void setData(QJsonObject p_data);
};
