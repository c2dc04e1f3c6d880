#pragma once
// Row of five stars; a click reports the star's rate, 1 to 5.
#include <QList>
#include <QWidget>

class ClickableLabel;

class StarPointWidget : public QWidget {
    Q_OBJECT
public:
    explicit StarPointWidget(QWidget *parent = nullptr);

    void clearStarRate();
    // Lights the first p_rate stars.
    void setStarRate(int p_rate);

signals:
    void signal_clicked(int starRate);

private slots:
    void slot_clicked_starBtn();

private:
    QList<ClickableLabel *> m_stars;
    int m_rate = 0;
};
