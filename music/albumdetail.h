#pragma once
// The page of one album of the device library. Smallest form: what the
// section router uses of it.
#include "core/abstractpage.h"
#include <QJsonObject>
#include <QString>

class AlbumDetail : public AbstractPage
{
    Q_OBJECT
public:
    explicit AlbumDetail(QWidget *parent = nullptr);

signals:
    void signal_clickedMovePage(QJsonObject p_data);
    void signal_changedMenuName(QString p_menuName);
};
