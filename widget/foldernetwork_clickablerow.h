#pragma once
// A folder row for network folders and cloud drives: its icon can be
// replaced (a share's on and off pictures) and a remove button ends it.
// A press on the button reports only signal_clickedRemove, a press
// elsewhere only signal_clicked.
#include <QWidget>

class QLabel;

class FolderNetwork_ClickableRow : public QWidget
{
    Q_OBJECT
public:
    FolderNetwork_ClickableRow(QString p_imgPath, QString p_text, QWidget *parent = nullptr);

    void setImage(QString p_imgPath);

signals:
    void signal_clicked();
    void signal_clickedRemove();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *lb_icon = nullptr;
};
