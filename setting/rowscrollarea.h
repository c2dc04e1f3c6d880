#pragma once
// A scroll area for a list of rows of one height: its viewport holds a
// whole number of rows (what is left below stays empty) and it scrolls by
// rows, so no row shows cut at its top or bottom.
#include <QScrollArea>

class RowScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit RowScrollArea(int p_rowHeight, QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slot_snapToRow(int p_value);

private:
    int rowHeight;
    int lastValue = 0;
    int spareBelow = 0;
};
