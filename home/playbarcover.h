#pragma once
// The picture side of the now-playing bar: the rounded cover of what plays
// (fetched from the device or the web, or a default picture), a text over
// it for a radio without a picture, and the blurred copy of the cover
// behind the whole bar with a dark veil over it.
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRectF>
#include <QUrl>

class ClickableLabel;
class DataNowPlaying;
class FileDownloader;
class QLabel;
class QWidget;

class PlayBarCover : public QObject {
    Q_OBJECT
public:
    // The blurred background and the veil become children of p_background,
    // made first so that they lie below the bar's row. Each download's
    // downloaded() goes to p_receiver's slot_loadImage(), which hands the
    // downloader back to loadImage().
    PlayBarCover(QWidget *p_background, QObject *p_receiver);

    // Where the cover of p_now is fetched from; empty when it has none.
    static QUrl address(const DataNowPlaying &p_now);

    ClickableLabel *coverLabel() const { return lb_cover; }
    ClickableLabel *veil() const { return lb_darkOverlay; }

    void show(const DataNowPlaying &p_now);
    // The background over p_width, after a resize or a new cover.
    void refreshBackground(int p_width);
    // The bar's strip of the blurred cover p_blurred at p_width, and the
    // part of p_blurred it shows, in p_blurred's own pixels.
    static QPixmap backgroundStrip(const QPixmap &p_blurred, int p_width);
    static QRectF stripSource(const QSize &p_picture, int p_width);

    // The bytes of a finished download; an earlier one is ignored.
    void loadImage(FileDownloader *p_downloader);

private:
    void showDefault(const QString &p_path);
    void showPicture(const QPixmap &p_picture, const QPixmap &p_shown);
    void request(const QUrl &p_url);
    void cancelDownload();

    QWidget *widget_bg = nullptr;
    QObject *receiver = nullptr;
    QLabel *lb_blurBg = nullptr;
    ClickableLabel *lb_darkOverlay = nullptr;
    ClickableLabel *lb_cover = nullptr;
    QLabel *lb_coverText = nullptr;
    QPixmap pixmap_blurred; // the cover blurred, made once per cover
    QUrl rememberedCoverUrl;
    QString shownDefaultCover; // the default picture up, empty once a cover shows
    QPointer<FileDownloader> fileDownloader; // the cover being fetched
};
