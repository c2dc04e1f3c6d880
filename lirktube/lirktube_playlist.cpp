#include "lirktube/lirktube_playlist.h"

LirkTube_PlayList::LirkTube_PlayList(QWidget *parent)
    : QWidget(parent)
{
}

void LirkTube_PlayList::setData(QJsonObject p_jsonData)
{
    jsonData = p_jsonData;
    emit signal_changedMenuName(p_jsonData.value("title").toString());
}
