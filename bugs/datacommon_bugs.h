#pragma once
// The Bugs genre and theme lists, one for the process, filled by the API
// client's genre and theme replies. GUI thread only.
#include "widget/filteroptdata.h"

#include <QList>
#include <QObject>

namespace bugs {

class DataCommon_Bugs : public QObject
{
    Q_OBJECT
public:
    static DataCommon_Bugs *instance();

    QList<FilterOptData> list_genre_all;
    QList<FilterOptData> list_genre_kpop;
    QList<FilterOptData> list_genre_pop;
    QList<FilterOptData> list_genre_etc;
    QList<FilterOptData> list_theme;

private:
    DataCommon_Bugs() = default;
};

} // namespace bugs
