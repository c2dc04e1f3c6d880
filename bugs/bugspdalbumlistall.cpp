#include "bugs/bugspdalbumlistall.h"

namespace bugs {

BugsPDAlbumListAll::BugsPDAlbumListAll(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
