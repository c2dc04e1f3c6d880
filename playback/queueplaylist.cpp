#include "playback/queueplaylist.h"

QueuePlayList::QueuePlayList(QWidget *parent)
    : QWidget(parent)
{
}
