#pragma once
// The Home page of the music section. Smallest form: what the section router
// uses of it.
#include <QString>
#include <QWidget>

class MusicHome : public QWidget
{
    Q_OBJECT
public:
    explicit MusicHome(QWidget *parent = nullptr);

signals:
    void signal_clickedViewAll(QString p_viewAllMode);
};
