#include "music/albumdetail.h"

AlbumDetail::AlbumDetail(QWidget *parent)
    : AbstractPage(parent)
{
}
