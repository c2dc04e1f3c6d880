#include "music/musicmain_2.h"

namespace music {
MusicMain_2::MusicMain_2(QWidget *parent)
    : AbstractMainContent(parent)
{
    mainMenuCode = 2;
}

void MusicMain_2::movePageOnly(QString pageCode, QJsonObject data)
{
    AbstractMainContent::movePageOnly(pageCode, data);
}
} // namespace music
