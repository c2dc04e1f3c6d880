#pragma once
// List that shows a pointing hand while the mouse is over it.
#include <QListWidget>

class CustomListWidget : public QListWidget {
    Q_OBJECT
public:
    explicit CustomListWidget(QWidget *parent = nullptr);
    ~CustomListWidget() override;

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void restoreCursor();

    bool m_flagCursorSet = false;
};
