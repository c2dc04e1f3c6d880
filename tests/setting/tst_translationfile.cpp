// The Korean translation keeps step with the code: the refresh script run
// on a copy of the .ts finds every text finished, none gone, and every
// placeholder of a text in its Korean.
#include "testregistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString SOURCE_DIR = QStringLiteral(LIRK_SOURCE_DIR);

struct Entry {
    QString context;
    QString source;
    QString type;
    QStringList forms;
};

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
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            entry = Entry{context, QString(), QString(), QStringList()};
            numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            entry.type = xml.attributes().value("type").toString();
            if (!numerus)
                entry.forms << xml.readElementText();
            while (numerus && !xml.atEnd() && !(xml.isEndElement() && xml.name() == QLatin1String("translation"))) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    entry.forms << xml.readElementText();
            }
            if (entry.forms.isEmpty())
                entry.forms << QString();
            entries << entry;
        }
    }
    return entries;
}

// One line per fault, naming the context and the English text.
QStringList problemsOf(const QString &p_path)
{
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+|n)"));
    QStringList problems;
    for (const Entry &entry : readEntries(p_path)) {
        const QString name = entry.context + ": \"" + entry.source + "\"";
        if (entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete")) {
            problems << "matches no text of the code: " + name;
            continue;
        }
        if (entry.type == QLatin1String("unfinished") || entry.forms.contains(QString())) {
            problems << "no finished Korean: " + name;
            continue;
        }
        auto it = placeholder.globalMatch(entry.source);
        while (it.hasNext()) {
            const QString mark = it.next().captured(0);
            for (const QString &form : entry.forms)
                if (!form.contains(mark))
                    problems << "Korean lacks " + mark + ": " + name;
        }
    }
    problems.removeDuplicates();
    return problems;
}

// The project's script, run on p_ts with the entries that lost their text kept.
bool refresh(const QString &p_ts, QString &p_error)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"), {SOURCE_DIR + "/scripts/update-translations", "--keep-gone", p_ts});
    script.closeWriteChannel();
    if (!script.waitForFinished(120000)) {
        script.kill();
        script.waitForFinished();
        p_error = QStringLiteral("the script did not finish");
        return false;
    }
    p_error = QString::fromUtf8(script.readAll());
    return script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

void writeFile(const QString &p_path, const QByteArray &p_bytes)
{
    QFile file(p_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(p_bytes);
}

} // namespace

class TestTranslationFile : public QObject {
    Q_OBJECT
private slots:
    void everyTextOfTheCodeHasItsKorean()
    {
        QTemporaryDir dir;
        const QString ts = dir.filePath("myapp_ko.ts");
        QVERIFY(QFile::copy(SOURCE_DIR + "/translations/myapp_ko.ts", ts));
        QString error;
        QVERIFY2(refresh(ts, error), qPrintable(error));
        const QList<Entry> entries = readEntries(ts);
        QVERIFY(entries.size() > 500);
        const QStringList problems = problemsOf(ts);
        QVERIFY2(problems.isEmpty(),
                 qPrintable("run scripts/update-translations and translate:\n" + problems.join('\n')));
    }

    void theCheckNamesEachFault()
    {
        QTemporaryDir dir;
        const QString ts = dir.filePath("planted.ts");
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
        writeFile(root + "/core/page.cpp",
                  "#include <QObject>\nclass Page : public QObject { Q_OBJECT\n"
                  "    void f() { tr(\"Play now\"); tr(\"Stop\"); }\n};\n");
        const QString ts = root + "/ko.ts";
        writeFile(ts, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"ko_KR\">\n"
                      "<context><name>Page</name>\n"
                      "<message><source>Play</source><translation>재생</translation></message>\n"
                      "<message><source>Stop</source><translation>정지</translation></message>\n"
                      "</context>\n</TS>\n");
        QProcess script;
        script.setProcessChannelMode(QProcess::MergedChannels);
        script.start("bash", {root + "/scripts/update-translations", "--keep-gone", ts});
        script.closeWriteChannel();
        QVERIFY(script.waitForFinished(60000));
        QVERIFY2(script.exitCode() == 0, script.readAll().constData());
        QCOMPARE(problemsOf(ts), (QStringList{"matches no text of the code: Page: \"Play\"",
                                              "no finished Korean: Page: \"Play now\""}));
    }
};

LIRK_TEST(TestTranslationFile)

#include "tst_translationfile.moc"
