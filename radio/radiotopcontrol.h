#pragma once
// The small bar that a radio page lays over the right end of the section's
// menu row: "Refresh" and "Add Broadcast Channel". It is a child of the
// widget given (the menu bar or the section), not of the page, so the
// section hides and shows it with its page.
#include <QWidget>

class QPushButton;

class RadioTopControl : public QWidget
{
    Q_OBJECT
public:
    explicit RadioTopControl(QWidget *parent);

    // At the parent's right edge, p_y down, always inside the parent; it
    // follows the parent's width from then on.
    void placeAt(int p_y);

    QPushButton *refreshButton() const { return btn_refresh; }
    QPushButton *addButton() const { return btn_add; }

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

signals:
    void signal_clickedRefresh();
    void signal_clickedAddChannel();

private:
    QPushButton *btn_refresh = nullptr;
    QPushButton *btn_add = nullptr;
    int placeY = 0;
};
