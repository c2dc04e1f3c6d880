// The Korean translation keeps step with the code: the refresh script run
// on a copy of the .ts finds every text finished, none gone, and every
// placeholder of a text in its Korean. With the built translation loaded,
// the home page, the input/output page, an output dialog, My page and a
// toast show Korean, with a glyph for every letter and nothing cut off;
// their pictures are left in the temporary folder as lirk-korean-*.png.
// The play queue, playlists, the heart and folder bookmarks each have one
// Korean word.
#include "outputdialogkit.h"
#include "testregistry.h"
#include "toastprobe.h"

#include "core/global.h"
#include "core/sqlitehelper.h"
#include "fakecloud.h"
#include "fakecloudmember.h"
#include "fakedevicemember.h"
#include "fakehttpserver.h"
#include "loopbackbases.h"
#include "testkit.h"
#include "home/homemain.h"
#include "login/dialogsetting_output.h"
#include "setting/settingmypage.h"
#include "widget/toastmsg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The macro has to expand to a quoted string literal, since QStringLiteral takes nothing else.
const QString SOURCE_DIR = QStringLiteral(LIRK_SOURCE_DIR);

// One message of a .ts file. A finished text has an empty type. A plain message has one form, a
// numerus message one for each numerusform; readEntries() never leaves forms empty, so a missing
// translation appears as one empty string.
struct Entry {
    QString context;
    QString source;
    QString type;
    QStringList forms;
    QString comment;
};

// Reads the file as a stream and returns the messages in file order. A file that cannot be opened
// gives an empty list, and a parse error ends the loop with the entries read so far, so a caller
// that needs the whole file must check the count.
QList<Entry> readEntries(const QString &p_path)
{
    QList<Entry> entries;
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            // The name comes once, ahead of its messages, and is carried into every message up to
            // the next context.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Starting from a fresh entry keeps the note of the message before from sticking to
            // one that has none.
            entry = Entry{context, QString(), QString(), QStringList(), QString()};
            numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Must be read first: readElementText() moves the reader on to the closing tag, where
            // the attributes are gone.
            entry.type = xml.attributes().value("type").toString();
            if (!numerus)
                entry.forms << xml.readElementText();
            // readElementText() raises an error on child elements, so the numerusform children are
            // collected by hand up to the closing tag. The atEnd() test stops the loop on a file
            // that breaks off inside it.
            while (numerus && !xml.atEnd() && !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    entry.forms << xml.readElementText();
            }
            // A numerus message without any numerusform ends up here; the empty form makes
            // problemsOf() report it as not finished.
            if (entry.forms.isEmpty())
                entry.forms << QString();
            // The message is stored as soon as its translation is read, which works because source
            // and comment stand before it in the format.
            entries << entry;
        }
    }
    return entries;
}

// One line per fault, naming the context and the English text.
QStringList problemsOf(const QString &p_path)
{
    // Takes numbered marks such as %1 or %12, and the count mark %n.
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList problems;
    for (const Entry &entry : readEntries(p_path)) {
        const QString name = entry.context + ": \"" + entry.source + "\"";
        // Judged first, because the Korean of a text the code no longer has needs no further
        // check.
        if (entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete")) {
            problems << "matches no text of the code: " + name;
            continue;
        }
        // One empty form among several is enough. A null QString equals an empty one, so this also
        // finds a translation element that was present but blank.
        if (entry.type == QLatin1String("unfinished") || entry.forms.contains(QString())) {
            problems << "no finished Korean: " + name;
            continue;
        }
        // Every mark of the English must be in every form. "%1 of %2" with "%2 중" gives one line,
        // for %1; %2 is found.
        auto it = placeholder.globalMatch(entry.source);
        while (it.hasNext()) {
            const QString mark = it.next().captured(0);
            for (const QString &form : entry.forms)
                if (!form.contains(mark))
                    problems << "Korean lacks " + mark + ": " + name;
        }
    }
    // A mark used twice in the English, or lacking in two forms, would give the same line twice.
    // The order of the remaining lines stays that of the file.
    problems.removeDuplicates();
    return problems;
}

// The project's script, run on p_ts with the entries that lost their text kept.
bool refresh(const QString &p_ts, QString &p_error)
{
    // Standard error is merged in, so p_error also holds what the script complains of. It is
    // filled on success too; only the return value tells the outcome.
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"), {SOURCE_DIR + "/scripts/update-translations", "--keep-gone", p_ts});
    // Gives the script an end of input at once, so nothing it runs can sit waiting for an answer.
    script.closeWriteChannel();
    // Two minutes at most. A script that could not be started also gives false here and is
    // reported with the same words.
    if (!script.waitForFinished(120000)) {
        script.kill();
        // Waits for the killed process to end, so the QProcess is not destroyed while it still
        // runs.
        script.waitForFinished();
        p_error = QStringLiteral("the script did not finish");
        return false;
    }
    p_error = QString::fromUtf8(script.readAll());
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    return script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

// A failed QVERIFY marks the test as failed but returns only from this helper; the caller runs on.
// The file is closed on return, so its bytes are there for the next reader.
void writeFile(const QString &p_path, const QByteArray &p_bytes)
{
    QFile file(p_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(p_bytes);
}

} // namespace

// The first test judges the project's own .ts; the other two feed planted files to the same check,
// to prove that it reports faults and that the script turns a changed text into one.
class TestTranslationFile : public QObject {
    Q_OBJECT
private slots:
    void everyTextOfTheCodeHasItsKorean()
    {
        QTemporaryDir dir;
        const QString ts = dir.filePath("myapp_ko.ts");
        QVERIFY(QFile::copy(SOURCE_DIR + "/translations/myapp_ko.ts", ts));
        QString error;
        // Has to come before the file is read: the script updates the copy in place, and the
        // result is what gets judged.
        QVERIFY2(refresh(ts, error), qPrintable(error));
        const QList<Entry> entries = readEntries(ts);
        // An unreadable or broken file would yield few entries or none, and so no problems; the
        // count keeps that from passing as a clean result.
        QVERIFY(entries.size() > 500);
        const QStringList problems = problemsOf(ts);
        QVERIFY2(problems.isEmpty(),
                 qPrintable("run scripts/update-translations and translate:\n" + problems.join('\n')));
    }

    void theCheckNamesEachFault()
    {
        QTemporaryDir dir;
        const QString ts = dir.filePath("planted.ts");
        // Eight messages, six of them faulty. "Done" and "%n songs" are sound and must give no
        // line, which shows that the check does not report everything.
        writeFile(ts, QByteArrayLiteral(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"ko_KR\">\n"
            "<context><name>Page</name>\n"
            "<message><source>Done</source><translation>완료</translation></message>\n"
            "<message><source>Open</source><translation type=\"unfinished\"></translation></message>\n"
            "<message><source>Close</source><translation></translation></message>\n"
            "<message><source>Old text</source><translation type=\"vanished\">옛 글</translation></message>\n"
            "<message><source>Older text</source><translation type=\"obsolete\">옛 글</translation></message>\n"
            "<message><source>%1 of %2</source><translation>%2 중</translation></message>\n"
            "<message numerus=\"yes\"><source>%n songs</source><translation>"
            "<numerusform>%n곡</numerusform></translation></message>\n"
            "<message numerus=\"yes\"><source>%n albums</source><translation>"
            "<numerusform>앨범</numerusform></translation></message>\n"
            "</context>\n</TS>\n"));
        // Compared in order, which is the order of the messages in the planted file.
        QCOMPARE(problemsOf(ts), (QStringList{
            "no finished Korean: Page: \"Open\"",
            "no finished Korean: Page: \"Close\"",
            "matches no text of the code: Page: \"Old text\"",
            "matches no text of the code: Page: \"Older text\"",
            "Korean lacks %1: Page: \"%1 of %2\"",
            "Korean lacks %n: Page: \"%n albums\"",
        }));
    }

    void aTextChangedInTheCodeLosesItsKorean()
    {
        // A small tree the script reads as the project: the code's text is
        // "Play now", the .ts still knows it as "Play".
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(QDir(root).mkpath("scripts"));
        QVERIFY(QDir(root).mkpath("core"));
        QVERIFY(QFile::copy(SOURCE_DIR + "/scripts/update-translations", root + "/scripts/update-translations"));
        writeFile(root + "/CMakeLists.txt", "set(LIRK_APP_DIRS core)\n");
        // "Stop" is the same in the code and the .ts, so it must keep its Korean and give no line
        // below.
        writeFile(root + "/core/page.cpp",
                  "#include <QObject>\nclass Page : public QObject { Q_OBJECT\n"
                  "    void f() { tr(\"Play now\"); tr(\"Stop\"); }\n};\n");
        const QString ts = root + "/ko.ts";
        writeFile(ts, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"ko_KR\">\n"
                      "<context><name>Page</name>\n"
                      "<message><source>Play</source><translation>재생</translation></message>\n"
                      "<message><source>Stop</source><translation>정지</translation></message>\n"
                      "</context>\n</TS>\n");
        // refresh() runs the script of the real source folder; here the copy inside the small tree
        // has to run, so it is started by hand.
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start("bash", {root + "/scripts/update-translations", "--keep-gone", ts});
        script.closeWriteChannel();
        QVERIFY(script.waitForFinished(60000));
        QVERIFY2(script.exitCode() == 0, script.readAll().constData());
        QStringList problems = problemsOf(ts);
        // Sorted so that the place the script gives a new entry in the file does not matter.
        problems.sort();
        QCOMPARE(problems, (QStringList{"matches no text of the code: Page: \"Play\"",
                                        "no finished Korean: Page: \"Play now\""}));
    }
};

LIRK_TEST(TestTranslationFile)

namespace {

// What an entry names, read from its English and its translator's note.
enum class Thing { Other, Queue, Playlist, Heart, FolderBookmark };

// The first match wins, and the order matters. "Playlist" with the note "title of the play queue
// panel" is the queue, because the note is tested before the English word; the same "Playlist"
// without a note is a saved playlist.
Thing thingOf(const Entry &p_entry)
{
    static const QRegularExpression queue(QStringLiteral("\\bqueue\\b"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression playlist(QStringLiteral("play ?list"), QRegularExpression::CaseInsensitiveOption);
    // Tried on the English and on the note, in both spellings of the word. "the like" counts only
    // at the very start, so a sentence that merely contains it is not taken.
    static const QRegularExpression heart(QStringLiteral("favou?rite|^the like\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    // Hearts and folder bookmarks share the English word, so only the context can part them: "Add
    // Favorites" of the first page here is a bookmark, "Favorites" of RadioMain is a heart.
    static const QStringList folderPages{"Dialog::DialogAdd_FavoriteFolder", "MusicFolder_EditFavor"};
    if (p_entry.comment.contains(QLatin1String("play queue")) || queue.match(p_entry.source).hasMatch()
        || p_entry.source.contains(QStringLiteral("큐")))
        return Thing::Queue;
    if (playlist.match(p_entry.source).hasMatch())
        return Thing::Playlist;
    if (heart.match(p_entry.source).hasMatch() || heart.match(p_entry.comment).hasMatch()) {
        const bool folder = folderPages.contains(p_entry.context)
                            || (p_entry.context == "MusicMain" && p_entry.source == "Favorite Edit");
        return folder ? Thing::FolderBookmark : Thing::Heart;
    }
    return Thing::Other;
}

} // namespace

// One Korean word for one thing: the device's play queue, a saved playlist,
// the heart and a folder bookmark each keep their own word wherever they
// are named, and no word stands for two of them.
class TestKoreanTerms : public QObject {
    Q_OBJECT
private:
    // Asked directly and not installed, so these tests do not change the language of the
    // application.
    QTranslator translator;
    QList<Entry> entries;

private slots:
    // The two sources differ: entries come from the .ts in the source folder, while
    // theShownTexts() asks the built .qm. Reading too few entries would let the word tests pass on
    // nothing.
    void initTestCase()
    {
        QVERIFY(translator.load(QStringLiteral(LIRK_QM_FOLDER "/myapp_ko.qm")));
        entries = readEntries(SOURCE_DIR + "/translations/myapp_ko.ts");
        QVERIFY(entries.size() > 500);
    }

    void eachThingKeepsItsWord_data()
    {
        // Passed as an int, which QTest knows, so Thing needs no metatype declaration.
        QTest::addColumn<int>("thing");
        QTest::addColumn<QString>("word");
        QTest::newRow("play queue") << int(Thing::Queue) << QStringLiteral("재생 대기열");
        QTest::newRow("playlist") << int(Thing::Playlist) << QStringLiteral("플레이리스트");
        QTest::newRow("heart") << int(Thing::Heart) << QStringLiteral("좋아요");
        QTest::newRow("folder bookmark") << int(Thing::FolderBookmark) << QStringLiteral("즐겨찾기");
    }
    void eachThingKeepsItsWord()
    {
        QFETCH(int, thing);
        QFETCH(QString, word);
        QStringList faults;
        int named = 0;
        // Checks both directions: an entry of the thing must have the word, and any other entry
        // must not. Only the first form is looked at.
        for (const Entry &entry : entries) {
            const bool ofThing = int(thingOf(entry)) == thing;
            named += ofThing;
            const bool hasWord = entry.forms.value(0).contains(word);
            if (ofThing && !hasWord)
                faults << "lacks the word: " + entry.context + ": \"" + entry.source + "\" = " + entry.forms.value(0);
            if (!ofThing && hasWord)
                faults << "names another thing: " + entry.context + ": \"" + entry.source + "\" = "
                              + entry.forms.value(0);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        // Without a lower bound, a thing that thingOf() no longer recognises would pass with
        // nothing compared.
        QVERIFY(named >= 3);
    }

    void retiredWordsAreGone()
    {
        // "큐" and "재생목록" each stood for the queue in one place and
        // something else in another.
        QStringList faults;
        // The spelling with a space is listed by itself, since contains() would not find it
        // through the joined one.
        for (const Entry &entry : entries)
            for (const QString &word : {QStringLiteral("큐"), QStringLiteral("재생목록"), QStringLiteral("재생 목록")})
                if (entry.forms.value(0).contains(word))
                    faults << entry.context + ": \"" + entry.source + "\" = " + entry.forms.value(0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void theShownTexts_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("korean");
        // The note is part of the lookup key, so it must equal the one in the code letter for
        // letter. It gives "Add Playlist" the queue's word, while "Add to a Playlist" without a
        // note keeps the playlist's.
        const QString queueMenu = QStringLiteral("sub-menu of the play queue actions");
        QTest::newRow("queue panel title")
            << "QueuePlayList" << "Playlist" << "title of the play queue panel" << QStringLiteral("재생 대기열");
        QTest::newRow("more menu queue sub-menu")
            << "OptMorePopup" << "Add Playlist" << queueMenu << QStringLiteral("재생 대기열에 추가");
        QTest::newRow("option popup queue sub-menu")
            << "OptionPopup" << "Add a Playlist" << queueMenu << QStringLiteral("재생 대기열에 추가");
        QTest::newRow("more menu queue entry")
            << "OptMorePopup" << "Add to end of Queue" << QString() << QStringLiteral("재생 대기열 끝에 추가");
        QTest::newRow("option popup queue entry")
            << "OptionPopup" << "Add to end of Queue" << QString() << QStringLiteral("재생 대기열 끝에 추가");
        QTest::newRow("empty now-playing bar") << "SectionBottom" << "The selected playlist is empty."
                                               << "the play queue is empty" << QStringLiteral("재생 대기열이 비어 있습니다.");
        QTest::newRow("more menu playlist entry")
            << "OptMorePopup" << "Add to a Playlist" << QString() << QStringLiteral("플레이리스트에 추가");
        QTest::newRow("playlist dialog")
            << "Dialog::Dialog_Playlist" << "Add to playlist" << QString() << QStringLiteral("플레이리스트에 추가");
        QTest::newRow("TIDAL search tab")
            << "tidal::TidalSearchMain" << "Playlist" << QString() << QStringLiteral("플레이리스트");
        QTest::newRow("Qobuz search tab")
            << "qobuz::QobuzSearchMain" << "Playlist" << QString() << QStringLiteral("플레이리스트");
        QTest::newRow("heart in the more menu")
            << "OptMorePopup" << "Add to Favorites" << QString() << QStringLiteral("좋아요");
        QTest::newRow("Qobuz collection row")
            << "qobuz::QobuzMycollection" << "Favorites" << QString() << QStringLiteral("좋아요");
        QTest::newRow("radio hearts tab") << "RadioMain" << "Favorites" << QString() << QStringLiteral("좋아요");
        QTest::newRow("folder bookmark dialog")
            << "Dialog::DialogAdd_FavoriteFolder" << "Add Favorites" << QString() << QStringLiteral("즐겨찾기 추가");
        QTest::newRow("VU menu entry") << "LeftMenuBar" << "VU Option" << QString() << QStringLiteral("VU 설정");
        QTest::newRow("VU page title") << "SettingVU" << "VU option" << QString() << QStringLiteral("VU 설정");
        // The same country name needs two words: as a language it is 한국어, as a place in the
        // country lists 한국.
        QTest::newRow("language list, Korean")
            << "SettingLanguage" << "Korea" << "the Korean language" << QStringLiteral("한국어");
        QTest::newRow("language list, English") << "SettingLanguage" << "English" << QString() << QStringLiteral("영어");
        QTest::newRow("podcast country") << "SettingCountry" << "KOREA" << QString() << QStringLiteral("한국");
        QTest::newRow("radio country") << "RadioCountry" << "KOREA" << QString() << QStringLiteral("한국");
        // The narrow menu's header is a whole word of its own, not a cut
        // "내 플레이리스트".
        QTest::newRow("narrow menu, own playlists") << "SectionLeft" << "My" << QString() << QStringLiteral("MY");
        QTest::newRow("narrow menu, friends' playlists") << "SectionLeft" << "friend" << QString() << QStringLiteral("친구");
    }
    void theShownTexts()
    {
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, comment);
        QFETCH(QString, korean);
        const QByteArray note = comment.toUtf8();
        // A text without a note is looked up with a null pointer. One that the .qm does not know
        // comes back as a null string and so fails the comparison.
        QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData(),
                                      comment.isEmpty() ? nullptr : note.constData()),
                 korean);
    }
};

LIRK_TEST(TestKoreanTerms)

namespace {

// The range holds the composed syllables, from 가 (AC00) to 힣 (D7A3). Single letters such as ㄱ lie
// outside it and do not count.
bool hasHangul(const QString &p_text)
{
    for (const QChar c : p_text)
        if (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3)
            return true;
    return false;
}

// The room a text has in its widget, or -1 where it may take any.
int roomOf(QWidget *p_widget)
{
    // A label's margin is taken off on both sides: 100 px of contents with a margin of 3 leave 94.
    // A label that wraps has no fixed limit in width.
    if (auto *label = qobject_cast<QLabel *>(p_widget))
        return label->wordWrap() ? -1 : label->contentsRect().width() - 2 * label->margin();
    // Whatever is not a label must be a button; the cast is not checked, so callers pass only
    // these two kinds.
    auto *button = qobject_cast<QAbstractButton *>(p_widget);
    // An icon takes its width and 4 px of gap: with a 16 px icon, 120 px leave 100 for the text.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    return button->contentsRect().width() - icon;
}

// Rich text gives an empty string, which faultsOf() skips, because its tags would be measured as
// if they were letters. For a button the shortcut mark goes, so "&Open" is measured as "Open".
QString textOf(QWidget *p_widget)
{
    if (auto *label = qobject_cast<QLabel *>(p_widget))
        return label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()) ? QString() : label->text();
    return static_cast<QAbstractButton *>(p_widget)->text().remove(QLatin1Char('&'));
}

// p_widget on the dark ground the main window gives its pages.
class DarkStage : public QWidget {
public:
    DarkStage(QWidget *p_widget, const QSize &p_size)
    {
        setObjectName("koreanStage");
        setAttribute(Qt::WA_StyledBackground);
        // The selector names this one object, so the colour does not spread to the page's own
        // widgets as a style sheet rule.
        setStyleSheet("#koreanStage { background-color:#212121; }");
        QPalette dark = palette();
        dark.setColor(QPalette::Window, QColor(0x21, 0x21, 0x21));
        setPalette(dark);
        auto *box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        // The layout makes the stage the parent of p_widget, so the stage deletes it; callers hand
        // over a page they no longer own.
        box->addWidget(p_widget);
        resize(p_size);
        show();
    }
};

} // namespace

// Translator and font belong to the whole application, so they are set before any page is built
// and taken back at the end. Each test then builds a page on fakes and passes it to look(), which
// lets faultsOf() gather the faults and checks them.
class TestKoreanLook : public QObject {
    Q_OBJECT
private:
    QTranslator translator;
    QFont appFont;
    // English texts that have a Korean of their own.
    QSet<QString> translatable;

    // p_top shown at p_size, painted, saved, and every label and button text
    // in it looked at; returns the faults, one a line.
    QStringList faultsOf(QWidget *p_top, const QString &p_name, int *p_korean)
    {
        // The picture is for a person to look at; the checks below ask the widgets themselves and
        // do not read it.
        const QImage image = p_top->grab().toImage();
        const QString file = QDir::temp().filePath("lirk-korean-" + p_name + ".png");
        image.save(file);
        qInfo().noquote() << "picture:" << file;
        QStringList faults;
        *p_korean = 0;
        QList<QWidget *> widgets;
        // Finds children at any depth but not p_top itself, so a text is judged only if it sits in
        // a widget below the one passed in.
        for (QLabel *label : p_top->findChildren<QLabel *>())
            widgets << label;
        for (QAbstractButton *button : p_top->findChildren<QAbstractButton *>())
            widgets << button;
        for (QWidget *widget : widgets) {
            // Leaves out widgets that are hidden, and those scrolled or clipped out of view.
            if (!widget->isVisibleTo(p_top) || widget->visibleRegion().isEmpty())
                continue;
            const QString text = textOf(widget);
            if (text.trimmed().isEmpty())
                continue;
            // Matches whole texts only: an English sentence with its placeholders already filled
            // in is not in the set and is not caught here.
            if (translatable.contains(text)) {
                faults << "left in English: \"" + text + "\"";
                continue;
            }
            // Names, numbers and the like are neither counted nor measured.
            if (!hasHangul(text))
                continue;
            ++*p_korean;
            const QFontMetrics metrics(widget->font());
            for (const QChar c : text)
                if (!c.isSpace() && !metrics.inFont(c)) {
                    faults << "no glyph for " + QString(c) + " in \"" + text + "\" (" + widget->font().family() + ")";
                    // One missing letter is enough; the text gets a single glyph line, and its
                    // width is still checked below.
                    break;
                }
            const int room = roomOf(widget);
            int needed = 0;
            // The widest line decides: lines of 80 and 120 px need 120, which is a fault in a room
            // of 100. The height is not checked.
            for (const QString &line : text.split(QLatin1Char('\n')))
                needed = qMax(needed, metrics.horizontalAdvance(line));
            if (room >= 0 && needed > room)
                faults << QString("cut off: \"%1\" needs %2 px, has %3 (%4)")
                              .arg(text).arg(needed).arg(room).arg(widget->objectName());
        }
        return faults;
    }

    // A page that shows nothing has no faults either, so p_minKorean demands a least number of
    // Korean texts. A failed check here returns only from look(), and the calling test goes on.
    void look(QWidget *p_top, const QString &p_name, int p_minKorean)
    {
        QVERIFY(QTest::qWaitForWindowExposed(p_top));
        QTest::qWait(100);
        int korean = 0;
        const QStringList faults = faultsOf(p_top, p_name, &korean);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        QVERIFY2(korean >= p_minKorean, qPrintable(QString("only %1 Korean texts shown").arg(korean)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(translator.load(QStringLiteral(LIRK_QM_FOLDER "/myapp_ko.qm")));
        QVERIFY(qApp->installTranslator(&translator));
        // The family the main window asks for when no font file ships.
        appFont = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("나눔스퀘어")));
        // Entries whose Korean equals the English are left out, since showing them is no sign of a
        // missing translation.
        for (const Entry &entry : readEntries(SOURCE_DIR + "/translations/myapp_ko.ts"))
            if (entry.forms.value(0) != entry.source)
                translatable << entry.source;
    }
    // The fakes are locals of each test and gone by now, so the address and token of the last one
    // are blanked before the next test.
    void cleanup()
    {
        global.device.setData(QJsonObject{{"deviceIP", QString()}, {"deviceLirkToken", QString()}});
        TestKit::flushDeletes();
    }
    void cleanupTestCase()
    {
        qApp->removeTranslator(&translator);
        QApplication::setFont(appFont);
    }

    // The window is declared last and so destroyed first, while the servers it talks to still
    // exist. All addresses are set before it is built, because it may ask for things from the
    // start.
    void homePage()
    {
        // Whatever the window asks of the services at start stays here.
        FakeHttpServer outside;
        QVERIFY(outside.listen());
        LoopbackBases::pointGlobalAt(outside.baseUrl());
        FakeDevice device;
        FakeCloud cloud;
        QVERIFY(device.start() && cloud.start());
        FakeDeviceMember::install(device);
        device.pointGlobal();
        HomeMain home;
        home.resize(1600, 1000);
        home.show();
        look(&home, "home", 8);
    }

    void inputOutputPageWithAToast()
    {
        FakeDevice device;
        QVERIFY(IoFixture::startModel(device, "DV468"));
        auto page = IoFixture::openPage(device);
        DarkStage stage(page.release(), QSize(1300, 900));
        // Looked at before the toast appears, so that the toast cannot lie over the page's texts.
        look(&stage, "inputoutput", 3);
        // The context is named outright because the call is made outside the page's class; with
        // any other context the lookup would miss the Korean.
        ToastMsg::show(&stage, QString(),
                       QCoreApplication::translate("SettingInputOutput", "The device did not take the USB DAC."));
        const QList<QWidget *> toasts = ToastProbe::toasts(&stage);
        QCOMPARE(toasts.size(), 1);
        look(toasts.first(), "toast", 1);
    }

    void outputDialog()
    {
        auto device = OutputDialogKit::startDevice("DV468");
        QVERIFY(device);
        Dialog::dialogsetting_output dialog;
        dialog.show();
        // The texts are judged only after this wait, which must succeed first.
        QVERIFY(OutputDialogKit::waitForReading(dialog));
        look(&dialog, "output", 6);
    }

    void myPage()
    {
        FakeCloud cloud;
        FakeDevice device;
        QVERIFY(cloud.start() && device.start());
        FakeDeviceMember::install(device);
        device.pointGlobal();
        FakeCloudMember::serveMember(cloud, "ann", "ann-token", QJsonObject{{"email", "ann@member.invalid"}, {"no", 7}},
                                     QJsonArray());
        FakeCloudMember::installMyPage(cloud, "ann-token", FakeCloudMember::makePlaylists(2),
                                       FakeCloudMember::makePlaylists(2, "youtube", 11));
        FakeCloudMember::logIn("ann", "ann-token");
        QDir().mkpath(SqliteHelper::configFolder());
        // Kept as a plain pointer because the stage becomes its owner on the next line; it stays
        // valid as long as the stage does.
        auto *page = new SettingMyPage;
        DarkStage stage(page, QSize(1000, 900));
        page->refreshLoginState();
        // The log-in state is refreshed without a direct result, so the nickname is polled for up
        // to 5 seconds. Looking earlier could judge the page before the member's data is shown.
        QTRY_VERIFY_WITH_TIMEOUT(page->findChild<QLabel *>("lb_nickname")->text() == "ann", 5000);
        look(&stage, "mypage", 4);
        FakeCloudMember::logOut();
    }
};

LIRK_TEST(TestKoreanLook)

#include "tst_translationfile.moc"
