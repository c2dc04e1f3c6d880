#pragma once
// Every category of one explore keyword section, reached by its "View All".
// Only its frame so far: it keeps what the router hands it.
#include <QJsonObject>
#include <QWidget>

class CategorySelector : public QWidget
{
    Q_OBJECT
public:
    explicit CategorySelector(QWidget *parent = nullptr);

    void setData(QJsonObject p_jsonData);
    QJsonObject getData() const { return data; }

signals:
    void signal_clickedViewAll(QJsonObject p_jsonObject);

private:
    QJsonObject data;
};
