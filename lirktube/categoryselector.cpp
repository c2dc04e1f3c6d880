#include "lirktube/categoryselector.h"

CategorySelector::CategorySelector(QWidget *parent)
    : QWidget(parent)
{
}

void CategorySelector::setData(QJsonObject p_jsonData)
{
    data = p_jsonData;
}
