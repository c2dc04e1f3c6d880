#pragma once
// The settings section's menu: twelve text entries down its left side. A
// click asks the section for that entry's page; the section tells the menu
// after every move which page is current, so the highlight follows back,
// next and moves made by pages.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

class QPushButton;

class LeftMenuBar : public QWidget
{
    Q_OBJECT
public:
    explicit LeftMenuBar(QWidget *parent = nullptr);

    // Highlights the entry of p_code (none for a code no entry carries);
    // emits nothing.
    void setSelectedMenu(QString p_code);
    QString getSelectedMenu() const { return currentCode; }

signals:
    void changedSubMenu(QJsonObject p_data);

private slots:
    void slot_clickedMenu();

private:
    void setUIControl();
    QPushButton *createMenuButton(const QString &p_text, const QString &p_code);

    QString currentCode;
    QList<QPushButton *> list_buttons;
};
