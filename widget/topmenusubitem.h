#ifndef TOPMENUSUBITEM_H
#define TOPMENUSUBITEM_H

#include <QJsonObject>
#include <QString>
#include <QWidget>

class QPushButton;

/** One tab of a TopMenuBar: a text button underlined in gold when selected. */
class TopMenuSubItem : public QWidget
{
    Q_OBJECT
public:
    explicit TopMenuSubItem(QJsonObject p_data, int kind, QWidget *parent = nullptr);

    void setSelected(bool flagSelected);
    // Narrower side padding, for a bar too narrow for the full one.
    void setCompact(bool flagCompact);
    // The width of the tab with its full padding.
    int fullWidth() const;
    QString getSubMenuCode() const { return code; }
    QPushButton *getButton() const { return btn_sub; }

signals:
    void clickedBtn(QString p_subCode);

public slots:
    void clickedSubMenu();

private:
    QString baseStyle() const;

    QString code;
    int kind = 0;
    bool flagCompact = false;
    bool flagSelected = false;
    QPushButton *btn_sub = nullptr;
};

#endif // TOPMENUSUBITEM_H
