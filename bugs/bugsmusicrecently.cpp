#include "bugs/bugsmusicrecently.h"

namespace bugs {

BugsMusicRecently::BugsMusicRecently(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
