#pragma once
// One cloud playlist under a profile of the left menu: type icon and title.
#include <QJsonObject>
#include <QPushButton>
#include <QString>

class QLabel;

class PlayListRowBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit PlayListRowBtn(QWidget *parent = nullptr);

    void setData(QJsonObject p_data);

    int getNo() const { return no; }
    QString getTitle() const { return title; }
    QString getType() const { return type; }
    int getTotalcount() const { return totalcount; }
    QLabel *getTitleLabel() const { return lb_title; }

private:
    int no = 0;
    QString title;
    QString type;
    int totalcount = 0;
    QLabel *lb_icon = nullptr;
    QLabel *lb_title = nullptr;
};
