#include "music/musichome.h"

MusicHome::MusicHome(QWidget *parent)
    : QWidget(parent)
{
}
