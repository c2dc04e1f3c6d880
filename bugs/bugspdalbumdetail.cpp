#include "bugs/bugspdalbumdetail.h"

namespace bugs {

BugsPDAlbumDetail::BugsPDAlbumDetail(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
