#pragma once
// Label that reports a completed left click and the mouse entering and
// leaving it.
#include <QLabel>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget *parent = nullptr);

    void setImageResource(const QString &p_path);

signals:
    void signal_clicked();
    void signal_mouseHovered();
    void signal_mouseOut();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_flagPressed = false;
};
