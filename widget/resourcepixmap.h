#pragma once
// Pictures of the application's resources, read once and shared. Tiles ask
// for the same few pictures by the dozen, and every read of a resource file
// costs a file check (its time stamp, through the time zone) and a lookup
// before the cached decode; the resources never change while we run.
// GUI thread only, as every QPixmap.
#include <QPixmap>
#include <QString>

class ResourcePixmap
{
public:
    // The picture at p_path; a null pixmap where there is none.
    static QPixmap get(const QString &p_path);
};
