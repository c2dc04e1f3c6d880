// The media reader: the record and thumbnail made from a file's tags, at
// most one result per reader, and a prompt end for files that never load.
#include "testregistry.h"

#include "widget/mediaplayerthread.h"
#include "widget/mediatagsource.h"

#include <QElapsedTimer>
#include <QImage>
#include <QtTest>

namespace {

// Answers with the tags it was given, twice when asked to; or never.
class FedTagSource : public MediaTagSource
{
public:
    // Fail emits only signal_failed, while Never matches no branch in open(), so the reader hears
    // nothing at all.
    enum Answer { Tags, TagsTwice, Fail, Never };
    FedTagSource(QVariantMap p_tags, Answer p_answer)
        : tags(p_tags)
        , answer(p_answer)
    {
    }
    void open(const QString &) override
    {
        // Queued, so open() returns before any signal is emitted and the answer comes from the
        // event loop of the thread this object lives in. With this as context, the call is dropped
        // if the source is destroyed first.
        QMetaObject::invokeMethod(this, [this] {
            if (answer == Fail)
                emit signal_failed();
            if (answer == Tags || answer == TagsTwice)
                emit signal_loaded(tags);
            if (answer == TagsTwice)
                emit signal_loaded(tags);
        }, Qt::QueuedConnection);
    }

private:
    QVariantMap tags;
    Answer answer;
};

void feed(const QVariantMap &p_tags, FedTagSource::Answer p_answer)
{
    // Captures by value, because the factory runs after feed() has returned and its reference
    // parameter may be gone.
    MediaTagSource::setFactory([p_tags, p_answer] { return new FedTagSource(p_tags, p_answer); });
}

} // namespace

class TestMediaPlayerThread : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this after every data row, so one row's factory does not carry over into the
    // next.
    void cleanup() { MediaTagSource::setFactory(nullptr); }

    void recordAndThumbnailFromTheTags_data()
    {
        QTest::addColumn<QVariantMap>("tags");
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QSize>("thumbnail");
        // Deliberately not square: fitting 400x100 into 200x200 with its proportions kept would
        // give only 200x50.
        QImage wide(400, 100, QImage::Format_RGB32);
        wide.fill(Qt::red);
        // The duration is in milliseconds: 3930000 is 3930 s, or 1 h 5 min 30 s, hence "1:05:30".
        // Title is expected under both fileName and title.
        QTest::newRow("tagged") << QVariantMap{{"Duration", 3930000}, {"Title", "Song"}, {"Author", "Band"},
                                               {"AlbumTitle", "Album"}, {"ThumbnailImage", wide}}
                                << QJsonObject{{"index", 4}, {"filePath", "/music/a.flac"}, {"fileName", "Song"},
                                               {"duration", "1:05:30"}, {"author", "Band"}, {"albumTitle", "Album"},
                                               {"title", "Song"}, {"isFile", true}}
                                << QSize(200, 200);
        // Missing tags must still give every key, with empty strings and "00:00", and the
        // thumbnail takes the size of the built-in picture.
        QTest::newRow("no tags") << QVariantMap()
                                 << QJsonObject{{"index", 4}, {"filePath", "/music/a.flac"}, {"fileName", ""},
                                                {"duration", "00:00"}, {"author", ""}, {"albumTitle", ""},
                                                {"title", ""}, {"isFile", true}}
                                 << QPixmap(":images/def_mus_60.png").size();
    }
    void recordAndThumbnailFromTheTags()
    {
        QFETCH(QVariantMap, tags);
        QFETCH(QJsonObject, record);
        QFETCH(QSize, thumbnail);
        // The second answer checks that a reader still reports one result.
        feed(tags, FedTagSource::TagsTwice);
        MediaPlayerThread reader("/music/a.flac", 4);
        // The spies are attached before start(), otherwise an early signal could be missed.
        QSignalSpy loaded(&reader, &MediaPlayerThread::signal_loadedMedia);
        QSignalSpy done(&reader, &MediaPlayerThread::signal_done);
        reader.start();
        QVERIFY(loaded.wait(3000));
        QVERIFY(reader.wait(3000));
        // Runs the event loop a little longer, so that a surplus result still queued would be
        // counted below.
        QTest::qWait(50);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(done.count(), 1);
        // Compares whole objects, so an unexpected extra key fails as well as a wrong value.
        QCOMPARE(loaded.at(0).at(0).toJsonObject(), record);
        const QPixmap pixmap = loaded.at(0).at(1).value<QPixmap>();
        QCOMPARE(pixmap.size(), thumbnail);
        // The far corner is red only if the picture fills the whole square. The size picks out the
        // tagged row.
        if (thumbnail == QSize(200, 200))
            QCOMPARE(pixmap.toImage().pixelColor(199, 199), QColor(Qt::red));
    }

    void unreadableFilesEndWithoutAResult_data()
    {
        // The enum travels as an int and is cast back when the row is fetched.
        QTest::addColumn<int>("answer");
        QTest::newRow("invalid media") << int(FedTagSource::Fail);
        QTest::newRow("never loads, times out") << int(FedTagSource::Never);
    }
    void unreadableFilesEndWithoutAResult()
    {
        QFETCH(int, answer);
        feed(QVariantMap(), FedTagSource::Answer(answer));
        MediaPlayerThread reader("/music/broken.flac", 0);
        // Far below the 3000 ms wait, so the row that never answers ends by the reader's own
        // timeout.
        reader.setTimeout(200);
        QSignalSpy loaded(&reader, &MediaPlayerThread::signal_loadedMedia);
        reader.start();
        QVERIFY(reader.wait(3000));
        QTest::qWait(50);
        QCOMPARE(loaded.count(), 0);
    }

    // The owner goes while the file is still loading.
    void destroyingAWaitingReaderReturnsPromptly()
    {
        // No timeout is set here, so the end has to come from the destruction.
        feed(QVariantMap(), FedTagSource::Never);
        auto *owner = new QObject;
        auto *reader = new MediaPlayerThread("/music/slow.flac", 0, owner);
        QSignalSpy loaded(reader, &MediaPlayerThread::signal_loadedMedia);
        reader->start();
        // Lets the thread start and reach its wait before the owner goes.
        QTest::qWait(100);
        QElapsedTimer timer;
        timer.start();
        // Deletes the reader too, as its child; the timer therefore measures the reader's
        // destructor.
        delete owner;
        QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
        // The spy keeps its own list, so it can be read after the reader is gone.
        QCOMPARE(loaded.count(), 0);
    }
};

LIRK_TEST(TestMediaPlayerThread)
#include "tst_mediaplayerthread.moc"
