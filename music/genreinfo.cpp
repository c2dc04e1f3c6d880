/*
 * Adds only three translated texts to what AbstractTrackGroupInfo does.
 */
#include "music/genreinfo.h"

GenreInfo::GenreInfo(QWidget *parent)
    : AbstractTrackGroupInfo(Texts{tr("Play all"), tr("Shuffle play"), tr("Song")}, parent)
{
}
