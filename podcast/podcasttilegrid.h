#pragma once
// The channel tiles of the podcast pages (popular, a genre, search results):
// a borderless scroll area over a flow of FramePodcast tiles; a click on a
// tile opens the channel page.
#include <QJsonArray>
#include <QScrollArea>

class FlowLayout;

class PodcastTileGrid : public QScrollArea
{
    Q_OBJECT
public:
    explicit PodcastTileGrid(QWidget *parent = nullptr);
    // Gives p_page a vertical layout (margins 33, 42, 28, 0) holding a new grid.
    static PodcastTileGrid *fillPage(QWidget *p_page);

    // One tile per channel, in order; at most p_max when p_max >= 0.
    void addChannels(const QJsonArray &p_channels, int p_max = -1);
    void clear();
    int tileCount() const;

private:
    FlowLayout *flowLayout = nullptr;
};
