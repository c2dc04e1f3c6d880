#include "music/musicfolder.h"

MusicFolder::MusicFolder(QWidget *parent, bool flagMusic)
    : AbstractPage(parent)
    , flagMusic(flagMusic)
{
}

void MusicFolder::hideFavoriteBar()
{
}

void MusicFolder::slot_goToInitiPageFolder(QString p_subMenuCode)
{
    Q_UNUSED(p_subMenuCode)
}
