#pragma once
// The "View All" grid of the LirkTube sections: the whole content of one
// list, chosen by its type, loaded in batches.
#include <QJsonObject>
#include <QString>
#include <QWidget>

class LirkTube_ViewAll : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTube_ViewAll(QWidget *parent = nullptr);

    // Takes "index" (-1 when absent) and "type", and loads that list anew.
    void setData(QJsonObject p_jsonData);

private:
    int index = -1;
    QString type;
};
