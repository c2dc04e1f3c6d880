/*
 * Widget fed with byte counts through setProgress(), which reports the end by a signal and starts
 * over each time it is shown.
 */
#pragma once
// Thin bar shown while the device's media database is downloaded and
// converted.
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class DownloadProgress : public QWidget {
    Q_OBJECT
public:
    // p_maximum is the bar's full scale, not a number of bytes.
    explicit DownloadProgress(qint64 p_maximum, QWidget *parent = nullptr);

    void setProgress(qint64 p_received, qint64 p_total);

signals:
    void signal_progressCompleted();
    void signal_clickedRefresh();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_icon;
    QLabel *m_text;
    QPushButton *m_refresh;
    QProgressBar *m_bar;
    qint64 m_maximum;
};
