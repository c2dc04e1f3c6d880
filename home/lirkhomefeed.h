#pragma once
// The page of the home section; it shows nothing yet.
#include <QWidget>

class LirkHomeFeed : public QWidget
{
    Q_OBJECT
public:
    explicit LirkHomeFeed(QWidget *parent = nullptr)
        : QWidget(parent)
    {
    }
};
