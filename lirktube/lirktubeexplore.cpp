#include "lirktube/lirktubeexplore.h"

LirkTubeExplore::LirkTubeExplore(QWidget *parent)
    : QWidget(parent)
{
}
