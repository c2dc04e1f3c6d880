/*
 * Puts a single translated title row on a page created with NoneScroll.
 */
#include "music/musichome_2.h"

namespace music {

MusicHome_2::MusicHome_2(QWidget *parent)
    : AbstractMusicSubWidget(NoneScroll, parent)
{
    addSubTitleRow(tr("Home Test"), QString(), 0);
}

} // namespace music
