#pragma once
// Scroll area whose content always takes the area's width, so that it only
// ever scrolls vertically.
#include <QScrollArea>

class VerticalScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit VerticalScrollArea(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
