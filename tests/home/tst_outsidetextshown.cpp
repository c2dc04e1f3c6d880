// Text from outside shown as the characters it holds, through the real
// classes: the poll through the fake device to the play bar and the
// full-screen view, the device search's names, a friend's name and
// introduction, a toast, and TIDAL, Qobuz, Bugs and radio records. Each
// gets markup, a picture on the disk, a named pipe (which a label that read
// markup would open) and /dev/zero; none is drawn as markup and nothing is
// opened. A title of megabytes does not hold the window when the bar shows it.
#include "testregistry.h"

#include "core/global.h"
#include "core/scanaddresssource.h"
#include "fakedevice.h"
#include "fakedeviceplaystate.h"
#include "fifowatch.h"
#include "home/sectionbottom.h"
#include "loopbackbases.h"
#include "playback/playfullscreenrelation.h"
#include "service/records/bugs/albumitemdata.h"
#include "service/records/qobuz/albumitemdata.h"
#include "service/records/tidal/albumitemdata.h"
#include "setting/friendprofileitem.h"
#include "widget/albumimagedetailinfo.h"
#include "widget/imagelabelradio.h"
#include "widget/searchdevicewidget.h"
#include "widget/toastmsg.h"

#include <QElapsedTimer>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Sends texts with markup through nine sources and checks what is drawn, what is opened and how
// the labels read them; a second test times the event loop with a huge title. Each value picks a
// branch of showFrom(), which builds the widget, gives it the text and has it shown through
// keep(). The test then finds the labels by their text. init() builds the servers, the pipe and
// the folder anew for each row, and cleanup() deletes the widgets before them.
enum OutsideSource { FromPlayBar, FromFullScreen, FromDeviceSearch, FromFriend, FromToast, FromTidalAlbum, FromQobuzAlbum, FromBugsAlbum, FromRadioTile };

// The picture the markup names: red, a colour no text here is drawn in.
const QRgb kPictureColour = qRgb(255, 0, 0);

// Without p_artist the text fills both title and artist, so both are tried. The timing test passes
// a short artist to leave the title as the only long text.
QJsonObject outsideTrack(const QString &p_text, const QString &p_artist = QString())
{
    return QJsonObject{{"playType", "MUSIC"},  {"titleName", p_text}, {"artistName", p_artist.isEmpty() ? p_text : p_artist},
                       {"duration", "300000"}, {"curPosition", "1000"}, {"isPlaying", false},
                       {"repeatMode", 0},      {"shuffleMode", 0}};
}

// Whether p_shown is p_text, or p_text shortened with an ellipsis.
bool showsAsText(const QString &p_shown, const QString &p_text)
{
    if (p_shown == p_text)
        return true;
    // For "<b>Bo…" the ellipsis is cut off and "<b>Bo" must begin p_text. A lone ellipsis is
    // refused, because the empty string left of it would begin any text.
    return p_shown.endsWith(QChar(0x2026)) && p_shown.size() > 1 && p_text.startsWith(p_shown.chopped(1));
}

// The labels under p_root that show p_text.
QList<QLabel *> labelsShowing(const QWidget *p_root, const QString &p_text)
{
    QList<QLabel *> found;
    // findChildren() goes down through all levels but leaves out p_root itself, so the label has
    // to sit below the widget passed in.
    for (QLabel *label : p_root->findChildren<QLabel *>())
        if (!label->text().isEmpty() && showsAsText(label->text(), p_text))
            found << label;
    return found;
}

// Renders the widget with its children and looks for a single pixel close to kPictureColour. The
// bounds leave room for scaling and blending: (210, 40, 40) counts, (190, 0, 0) does not.
bool drawsPicture(QWidget *p_root)
{
    const QImage shot = p_root->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (qRed(shot.pixel(x, y)) > 200 && qGreen(shot.pixel(x, y)) < 60 && qBlue(shot.pixel(x, y)) < 60)
                return true;
    return false;
}

// The longest the event loop was held, in ms, while it ran for p_ms.
qint64 longestHold(int p_ms)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setInterval(2);
    // A tick is due every 2 ms, so a longer gap means the loop was busy. Ticks at 10, 12 and 412
    // ms give a longest hold of 400.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = qMax(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticks.start();
    while (clock.elapsed() < p_ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Counts the stretch after the last tick too, as a hold that runs past p_ms can end the loop
    // before another tick is noted.
    return qMax(longest, clock.elapsed() - last);
}

} // namespace

// Lets the enum travel in a QVariant, as the test's data column needs; the macro has to stand
// outside the namespace.
Q_DECLARE_METATYPE(OutsideSource)

class TestOutsideTextShown : public QObject {
    Q_OBJECT
private:
    // Holds the picture and the pipe, so it has to outlive fifo.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<FakeHttpServer> outside;
    std::unique_ptr<FifoWatch> fifo;
    // Owned by this list: cleanup() deletes what is in it, so a widget deleted earlier must be
    // taken out first.
    QList<QWidget *> shown;

    QString picturePath() const { return dir->filePath("picture.png"); }

    QWidget *keep(QWidget *p_widget)
    {
        // Listed before it is shown, so cleanup() deletes it even when a failed check leaves the
        // test early.
        shown << p_widget;
        p_widget->show();
        return p_widget;
    }

    // p_text shown by p_source; the widget that shows it.
    QWidget *showFrom(OutsideSource p_source, const QString &p_text)
    {
        switch (p_source) {
        case FromPlayBar: {
            // Set before the bar exists, so that its first poll can already bring the text.
            setNowPlaying(*device, outsideTrack(p_text));
            auto *bar = new SectionBottom;
            bar->setPollTiming(40, 300);
            bar->resize(1024, 100);
            return keep(bar);
        }
        case FromFullScreen: {
            auto *page = new PlayFullScreenRelation;
            page->resize(1200, 900);
            page->setDataPlayFullScreen(QJsonObject{{"flagOk", true}, {"data", outsideTrack(p_text)}});
            return keep(page);
        }
        case FromDeviceSearch: {
            device->state()["deviceName"] = p_text;
            // Limits the search to the fake device's address. The setting is static and outlives
            // the widget, so cleanup() clears it.
            ScanAddressSource::setTestAddresses(device->ip());
            auto *search = new SearchDeviceWidget;
            search->resize(420, 600);
            keep(search);
            search->searchDevice(QString());
            return search;
        }
        case FromFriend: {
            auto *row = new FriendProfileItem(FriendProfileItem::Type_Friend);
            row->resize(900, FriendProfileItem::ROW_HEIGHT);
            row->setData(QJsonObject{{"username", p_text}, {"bio", p_text}});
            return keep(row);
        }
        case FromToast: {
            auto *window = new QWidget;
            window->resize(900, 400);
            keep(window);
            ToastMsg::showWithDuration(window, QString(), p_text, 60000);
            // The window is returned, not the toast: labelsShowing() looks below its root, so the
            // toast must be a child of this window.
            return window;
        }
        case FromTidalAlbum:
        case FromQobuzAlbum:
        case FromBugsAlbum:
            return keep(albumHeader(p_source, p_text));
        case FromRadioTile: {
            auto *tile = new ImageLabelRadio;
            tile->setOverlayText(p_text);
            return keep(tile);
        }
        }
        // No present value gets here; one added without a case would fail the test's check of
        // root.
        return nullptr;
    }

    // One header widget with three ways in: each service has its own record type and setter, so
    // the fields are filled per branch. The last branch is Bugs, the only other source showFrom()
    // sends here.
    static QWidget *albumHeader(OutsideSource p_source, const QString &p_text)
    {
        auto *header = new AlbumImageDetailInfo;
        header->resize(1200, 400);
        header->initView();
        if (p_source == FromTidalAlbum) {
            tidal::AlbumItemData album;
            album.title = p_text;
            album.list_artist_name = QStringList{p_text};
            header->setData_fromTidalData(album);
        } else if (p_source == FromQobuzAlbum) {
            qobuz::AlbumItemData album;
            album.title = p_text;
            album.list_artist_name = QStringList{p_text};
            header->setData_fromQobuzData(album);
        } else {
            bugs::AlbumItemData album;
            album.title = p_text;
            album.list_artist_nm = QStringList{p_text};
            header->setData_fromBugsData(album);
        }
        return header;
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(kPictureColour);
        QVERIFY(picture.save(picturePath()));
        fifo = std::make_unique<FifoWatch>(dir->filePath("pipe"));
        QVERIFY(fifo->isValid());
        device = std::make_unique<FakeDevice>();
        QVERIFY(device->start());
        installPlayState(*device);
        device->pointGlobal();
        global.port_img = device->portText();
        outside = std::make_unique<FakeHttpServer>();
        QVERIFY(outside->listen());
        LoopbackBases::pointGlobalAt(outside->baseUrl());
    }

    void cleanup()
    {
        // Widgets go first, as they may still be talking to the servers reset below.
        qDeleteAll(shown);
        shown.clear();
        ScanAddressSource::clearTestAddresses();
        device.reset();
        outside.reset();
        fifo.reset();
        dir.reset();
    }

    void shownAsItsCharacters_data()
    {
        QTest::addColumn<OutsideSource>("source");
        QTest::addColumn<QString>("markup");
        // Nine sources by four markups make 36 rows, named like "toast, pipe". A new source needs
        // an enum value, a case in showFrom() and an entry here.
        const QList<QPair<const char *, OutsideSource>> sources{
            {"play bar", FromPlayBar},        {"full-screen view", FromFullScreen}, {"device search", FromDeviceSearch},
            {"friend", FromFriend},           {"toast", FromToast},                 {"TIDAL album", FromTidalAlbum},
            {"Qobuz album", FromQobuzAlbum},  {"Bugs album", FromBugsAlbum},        {"radio tile", FromRadioTile}};
        // "%1" is the folder of the picture and the pipe.
        const QList<QPair<const char *, QString>> markups{
            {"bold", QStringLiteral("<b>Bold</b> and <a href=\"https://example.invalid/\">a link</a>")},
            {"picture", QStringLiteral("<img src=\"%1/picture.png\"> Picture")},
            {"pipe", QStringLiteral("<img src=\"%1/pipe\"> Pipe")},
            {"endless file", QStringLiteral("<img src=\"/dev/zero\"> Zero")}};
        for (const auto &source : sources)
            for (const auto &markup : markups)
                QTest::newRow(qPrintable(QString("%1, %2").arg(source.first, markup.first)))
                    << source.second << markup.second;
    }

    void shownAsItsCharacters()
    {
        QFETCH(OutsideSource, source);
        QFETCH(QString, markup);
        // arg() warns when the string has no place marker, so only the rows that name the folder
        // go through it.
        const QString text = markup.contains("%1") ? markup.arg(dir->path()) : markup;

        QWidget *root = showFrom(source, text);
        QVERIFY(root);
        QVERIFY(QTest::qWaitForWindowExposed(root));
        // The text may come by a poll or a search. Without this wait the checks below could pass
        // on a widget that does not show it yet.
        QTRY_VERIFY_WITH_TIMEOUT(!labelsShowing(root, text).isEmpty(), 5000);
        // Laid out and painted, as the screen shows it.
        QTest::qWait(100);
        QVERIFY2(!drawsPicture(root), "the picture the text names is drawn");
        QVERIFY2(!fifo->wasOpened(), "the pipe the text names was opened");
        // The bold row names no picture or pipe that could give it away, so the format is checked
        // directly; a label left to detect its format would take "<b>" as markup.
        for (QLabel *label : labelsShowing(root, text))
            QVERIFY2(label->textFormat() == Qt::PlainText,
                     qPrintable(QString("%1 %2 reads its text as markup").arg(label->metaObject()->className(),
                                                                               label->objectName())));
    }

    // The metrics lay out the whole of what they are given: a 4 MB title
    // held the window for seconds when the bar first showed it.
    void titleOfMegabytesDoesNotHoldTheWindow()
    {
        const auto holdWhileShowing = [this](const QString &p_title) {
            setNowPlaying(*device, outsideTrack(p_title, QStringLiteral("Artist")));
            auto *bar = new SectionBottom;
            bar->setPollTiming(200, 3000);
            bar->resize(1024, 100);
            shown << bar;
            bar->show();
            // The clock starts after show() has returned, so this measures what runs in the event
            // loop, such as the polls and the painting they cause.
            const qint64 held = longestHold(1500);
            // Taken out before the delete, or cleanup() would delete the bar a second time.
            shown.removeOne(bar);
            delete bar;
            return held;
        };
        const qint64 quiet = holdWhileShowing(QStringLiteral("Short title"));
        const qint64 held = holdWhileShowing(QString(4 * 1024 * 1024, QLatin1Char('w')));
        qInfo("the loop was held %lld ms at most with a short title, %lld ms with a 4 MB one", quiet, held);
        // Measured against the short title and not a fixed limit, so a slow machine raises both:
        // with 30 ms for the short one, 529 passes and 530 fails.
        QVERIFY2(held < quiet + 500, qPrintable(QString("held %1 ms, %2 ms with a short title").arg(held).arg(quiet)));
    }
};

LIRK_TEST(TestOutsideTextShown)

#include "tst_outsidetextshown.moc"
