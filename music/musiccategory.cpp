#include "music/musiccategory.h"

MusicCategory::MusicCategory(QWidget *parent)
    : AbstractPage(parent)
{
}
