#pragma once
// The My collection page: the member's favourite tracks and playlists and the
// friends' playlists. Smallest form: what the section router uses of it.
#include <QString>
#include <QWidget>

class MusicCollection : public QWidget
{
    Q_OBJECT
public:
    explicit MusicCollection(QWidget *parent = nullptr);
    // Asks the cloud for the collection, or shows the login notice.
    void checkLoginAndRequestData();

signals:
    void signal_clickedViewAll(QString p_viewAllMode);
};
