#pragma once
// Filter button followed by chips naming the filters in force.
#include <QString>
#include <QWidget>

class QHBoxLayout;

class FilterWidget : public QWidget {
    Q_OBJECT
public:
    explicit FilterWidget(QWidget *parent = nullptr);

    void addFilter(const QString &p_key, const QString &p_text);
    void clearFilter();

signals:
    void signal_clickedFilter();

private slots:
    void slot_btn_filterClicked(bool checked);

private:
    QHBoxLayout *m_chips;
};
