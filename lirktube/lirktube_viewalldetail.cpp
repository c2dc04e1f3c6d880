#include "lirktube/lirktube_viewalldetail.h"

LirkTube_ViewAllDetail::LirkTube_ViewAllDetail(QWidget *parent)
    : QWidget(parent)
{
}

void LirkTube_ViewAllDetail::setData(QJsonObject p_jsonData)
{
    data = p_jsonData;
}
