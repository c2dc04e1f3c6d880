#include "music/metainfo.h"

MetaInfo::MetaInfo(QWidget *parent)
    : QWidget(parent)
{
}

void MetaInfo::setData(QJsonObject p_data)
{
    Q_UNUSED(p_data)
}
