#pragma once
// The page of one group of library tracks that a tile hands over whole (a
// composer, a genre): a header with the group's cover, its name and "Play
// all" / "Shuffle play", then the group's tracks as rows. The page reads no
// database: every visit brings the tracks in the navigation data and
// replaces the rows and the header. The rows carry the shared track
// actions: play now, the item menu, the cloud favourite and adding to a
// cloud playlist. A cover still on its way for the group shown before is
// dropped.
#include <QJsonObject>
#include <QPixmap>
#include <QString>
#include <QUrl>
#include <QWidget>

class CustomListWidget;
class CoverFetcher;
class QImage;
class Proc_MusicTrackActions;
class QLabel;

class AbstractTrackGroupInfo : public QWidget
{
    Q_OBJECT
public:
    // The visible texts, given in the translation of the concrete page.
    struct Texts {
        QString playAll;
        QString shuffle;
        QString heading;
    };

    // The source kind of data that names none.
    static constexpr int SOURCE_KIND_DEFAULT = 14;

    AbstractTrackGroupInfo(const Texts &p_texts, QWidget *parent = nullptr);

    // Shows the group of the navigation data: "op_type" (the source kind),
    // "op_albumImg" (the cover), "op_data" (the tracks), "op_mainTitle"
    // (the name, also given to the section as the menu name).
    void setData(QJsonObject p_jsonData);

    int getSourceKind() const { return sourceKind; }
    QString getMenuName() const { return menuName; }
    // Where the cover is fetched from; empty when there is none to fetch.
    QUrl coverUrl() const;
    Proc_MusicTrackActions *getTrackActions() const { return trackActions; }

signals:
    void signal_changedMenuName(QString p_menuName);

private slots:
    void slot_loadImage(const QImage &p_image);

private:
    void setInit();
    void setUIControl(const Texts &p_texts);
    void showCover();

    int sourceKind = SOURCE_KIND_DEFAULT;
    QString coverPath;
    QString menuName;
    // Never filled: the header's second line stays empty.
    QString subTitle;

    Proc_MusicTrackActions *trackActions = nullptr;
    QPixmap pixmap_default;
    // The cover fetch of the group shown; replaced by every visit.
    CoverFetcher *covers = nullptr;

    QLabel *lb_cover = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_subTitle = nullptr;
    QLabel *lb_heading = nullptr;
    CustomListWidget *listWidget = nullptr;
};
