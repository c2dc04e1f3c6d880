/*
 * Keeps an entry's code, name and two icons together; the code is what clicked carries, so a
 * receiver can tell entries apart without holding pointers to them.
 */
#pragma once
// One entry of the left main menu: icon and name, gold while selected.
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;

class MenuItem : public QWidget
{
    Q_OBJECT
public:
    MenuItem(QString p_name, QString p_code, QString p_imagePath, QWidget *parent = nullptr);

    void setSelected();
    void setUnselected();

    bool isSelected() const { return selected; }
    QString getCode() const { return code; }
    QString getName() const { return name; }
    void setNameVisible(bool p_flagVisible);

signals:
    void clicked(QString p_menuCode);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showIcon(const QPixmap &p_pixmap);

    // Changes only together with the icon and the name's colour, in setSelected and setUnselected.
    bool selected = false;
    QString code;
    QString name;
    QLabel *lb_icon = nullptr;
    QLabel *lb_menuName = nullptr;
    QPixmap pixmap_icon;
    QPixmap pixmap_iconSelected;
};
