/*
 * Adds only three translated texts to what AbstractTrackGroupInfo does.
 */
#include "music/composerinfo.h"

ComposerInfo::ComposerInfo(QWidget *parent)
    : AbstractTrackGroupInfo(Texts{tr("Play all"), tr("Shuffle play"), tr("Song")}, parent)
{
}
