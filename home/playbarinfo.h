#pragma once
// The text side of the now-playing bar: the play-type icon, the title and
// the artist of what plays.
#include <QObject>
#include <QString>

class ClickableLabel;
class DataNowPlaying;

class PlayBarInfo : public QObject {
    Q_OBJECT
public:
    explicit PlayBarInfo(QObject *parent);

    // The icon of the item's source; empty for a source without one.
    static QString iconPath(const DataNowPlaying &p_now);

    ClickableLabel *iconLabel() const { return lb_playTypeIcon; }
    ClickableLabel *titleLabel() const { return lb_title; }
    ClickableLabel *artistLabel() const { return lb_artist; }

    void show(const DataNowPlaying &p_now);
    // Shortens both texts to the labels' widths.
    void elide();

private:
    QString titleName;
    QString artistName;
    QString rememberedIconPath;
    ClickableLabel *lb_playTypeIcon = nullptr;
    ClickableLabel *lb_title = nullptr;
    ClickableLabel *lb_artist = nullptr;
};
