#pragma once
// A plain list of tracks of the device library, read thirty at a time.
// Smallest form: what the section router uses of it.
#include <QString>
#include <QWidget>

class MusicList_One : public QWidget
{
    Q_OBJECT
public:
    explicit MusicList_One(QWidget *parent = nullptr);
    // Lists the tracks whose title or artist holds the text, from the first row.
    void setData(QString p_searchText);
    // Lists the whole library from the first row.
    void setInitData();
};
