#pragma once
// The filter and sort chooser of the streaming-service list pages: an
// overlay over the whole page with a box of option columns (a title and its
// choices as rounded buttons). The current choice of each column is
// highlighted; a click on a choice reports it and closes the overlay, a
// left click outside the box closes it without a choice. Emptied on every
// hide; the pages keep their current filter and hand it in on each opening.
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QWidget>

#include "widget/filteroptdata.h"

class NoData_Widget;
class QHBoxLayout;

namespace bugs {

class BugsChooseFilterOpt : public QWidget {
    Q_OBJECT
public:
    enum FilterOptSize {
        Normal = 0,
        Small = 1,
    };
    Q_ENUM(FilterOptSize)

    explicit BugsChooseFilterOpt(QWidget *parent = nullptr);
    BugsChooseFilterOpt(int p_filterOptSize, QWidget *parent = nullptr);

    void addFilterOptColumn(QString p_title, QList<FilterOptData> p_options, QVariant p_selectedCode);
    void clearFilterOpt();
    void showFilterOpt(QPoint p_boxPosition, QSize p_overlaySize);
    void hideFilterOpt();

signals:
    void signal_clicked_filterOpt(QVariant clicked_optCode, QString clicked_optName);

public slots:
    void slot_clicked_filterOptDataBtn();
    void slot_mousePressed_noData_widget(Qt::MouseButton p_button);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void setUIControl();
    // p_flagDeferred: the widgets are deleted once the event at hand is
    // handled (the clicked button is one of them).
    void clearColumns(bool p_flagDeferred);
    void applyBoxSize();
    QWidget *createColumn(const QString &p_title, const QList<FilterOptData> &p_options,
                          const QVariant &p_selectedCode);
    int titleHeight() const;
    int buttonHeight() const;
    int buttonSpace() const;
    QString buttonStyle(bool p_flagSelected) const;

    FilterOptSize filterOptSize;
    QHBoxLayout *hl_columns = nullptr;
    QWidget *widget_filterBox = nullptr;
    QPointer<NoData_Widget> widget_noData;
    QVariant selectedCode;
    int cntColumn = 0;
    int maxOptions = 0;
};

} // namespace bugs
