#include "widget/resourcepixmap.h"

#include <QHash>

QPixmap ResourcePixmap::get(const QString &p_path)
{
    // A path that gives no picture is kept too: it gives none the next time.
    static QHash<QString, QPixmap> pixmaps;
    auto it = pixmaps.constFind(p_path);
    if (it == pixmaps.constEnd())
        it = pixmaps.insert(p_path, QPixmap(p_path));
    return it.value();
}
