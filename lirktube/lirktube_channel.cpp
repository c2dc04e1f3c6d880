#include "lirktube/lirktube_channel.h"

LirkTube_Channel::LirkTube_Channel(QWidget *parent)
    : QWidget(parent)
{
}

void LirkTube_Channel::setData(QJsonObject p_jsonData)
{
    data = p_jsonData;
}
