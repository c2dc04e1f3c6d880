/*
 * Lays the videos of several playlists side by side in one row of the base class, whose look is
 * set up here without a login notice.
 */
#include "lirktube/lirktubemenusection.h"

#include "core/jsonutil.h"
#include "widget/framelirktube.h"

#include <QPushButton>

LirkTubeMenuSection::LirkTubeMenuSection(const QString &p_name, const QString &p_message, int p_messageHeight,
                                         QWidget *parent)
    : LirkTubeHomeSection(lookOf(p_name, p_message, p_messageHeight), parent)
{
}

// Static because it runs for the base constructor's argument, before the object itself is
// constructed.
LirkTubeHomeSection::Look LirkTubeMenuSection::lookOf(const QString &p_name, const QString &p_message,
                                                      int p_messageHeight)
{
    Look look;
    look.title = p_name;
    look.titleStyle = QStringLiteral("font-size:22px;color:#FFFFFF;");
    look.titleAlignment = Qt::AlignVCenter;
    look.message = p_message;
    look.viewAllStyle = QStringLiteral(
        "QPushButton{background:transparent;color:#CCCCCC;font-size:20px;}QPushButton:hover{color:#B18658;}");
    look.messageHeight = p_messageHeight;
    look.loginHeight = 0;
    look.stackMargins = QMargins(0, 0, 0, 10);
    return look;
}

void LirkTubeMenuSection::showPlaylists(const QJsonArray &p_playlists)
{
    clearTiles();
    for (const QJsonValue &playlist : p_playlists) {
        for (const QJsonValue &track : JsonUtil::getJsonArray(playlist.toObject(), QStringLiteral("tracks"))) {
            auto *tile = new FrameLirkTube(22, false, tileParent());
            tile->enableTrackInfoRequest();
            tile->setData(track.toObject());
            tile->setHover();
            addTile(tile);
        }
    }
    // Playlists of 3 and 2 tracks give five tiles in that order. With no track at all a new
    // section stays on the message, which is the first page of the stack as loginHeight is 0.
    if (tileCount() > 0)
        showTiles();
}
