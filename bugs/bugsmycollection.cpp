#include "bugs/bugsmycollection.h"

namespace bugs {

BugsMyCollection::BugsMyCollection(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
