#pragma once
// The text side of the now-playing bar: the play-type icon, the title and
// the artist of what plays, each text shortened with "…" to its label's
// width whenever the text or the width changes (the full title stays its
// tooltip). While the device does not answer, the title line says so.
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

    void show(const DataNowPlaying &p_now, bool p_flagDeviceAnswering = true);
    // Shortens both texts to the labels' widths.
    void elide();

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    QString titleText; // the title line in full
    QString titleName;
    QString artistName;
    QString rememberedIconPath;
    ClickableLabel *lb_playTypeIcon = nullptr;
    ClickableLabel *lb_title = nullptr;
    ClickableLabel *lb_artist = nullptr;
};
