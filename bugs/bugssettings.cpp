#include "bugs/bugssettings.h"

namespace bugs {

BugsSettings::BugsSettings(QWidget *parent)
    : AbstractBugsSubWidget(VerticalScroll, parent)
{
}

} // namespace bugs
