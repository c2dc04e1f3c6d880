#include "lirktube/lirktube_viewall.h"

LirkTube_ViewAll::LirkTube_ViewAll(QWidget *parent)
    : QWidget(parent)
{
}

void LirkTube_ViewAll::setData(QJsonObject p_jsonData)
{
    index = p_jsonData.value("index").toInt(-1);
    type = p_jsonData.value("type").toString();
}
