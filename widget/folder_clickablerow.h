#pragma once
// A row of the folder pages: an icon and a text, underlined, lighter under
// the mouse. A press anywhere on it reports signal_clicked.
#include <QWidget>

class QHBoxLayout;
class QLabel;

class Folder_ClickableRow : public QWidget
{
    Q_OBJECT
public:
    Folder_ClickableRow(QString p_imgPath, QString p_text, QWidget *parent = nullptr);

    // The look every folder row shares: p_icon, 15 pixels, a label of
    // p_text, in the underlined box. Gives the box, for rows that add more.
    static QHBoxLayout *buildRow(QWidget *p_row, QLabel *p_icon, const QString &p_text);

signals:
    void signal_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
