#pragma once
// One playlist group of a cloud menu (an explore playlist entry, a group
// of an explore category): its name with a "View All" button above one
// row of the videos of all its playlists, or a message when none of them
// holds a video.
#include "lirktube/lirktubehomesection.h"

#include <QJsonArray>

class LirkTubeMenuSection : public LirkTubeHomeSection
{
    Q_OBJECT
public:
    // p_message shows, p_messageHeight high, when the playlists hold no video.
    LirkTubeMenuSection(const QString &p_name, const QString &p_message, int p_messageHeight,
                        QWidget *parent = nullptr);

    // A video tile, asking the cloud for its record, for every track of
    // every playlist of p_playlists in order; then the row or the message.
    void showPlaylists(const QJsonArray &p_playlists);

private:
    static Look lookOf(const QString &p_name, const QString &p_message, int p_messageHeight);
};
