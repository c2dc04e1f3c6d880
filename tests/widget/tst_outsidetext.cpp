// The one place outside text goes through (labels, tooltips, button texts
// and the cut before layout) and the application's net beneath it, which
// polishes every label into plain text and escapes a tooltip that would be
// read as markup, leaving the application's own rich labels alone.
#include "testregistry.h"

#include "fifowatch.h"
#include "widget/folder_clickablerow.h"
#include "widget/folder_topdirname.h"
#include "widget/outsidetext.h"
#include "widget/plaintextguard.h"
#include "widget/segmenttabwidget.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// Most tests use a text with an image tag whose source is a named pipe. Were that text laid out as
// markup, Qt would open the pipe to load the image, and the watch on it would tell. Checking the
// text format alone would miss a layout made before the format was set.
class TestOutsideText : public QObject {
    Q_OBJECT
private:
    // Declared before the watch, so that it is destroyed after it: the pipe lies in this
    // directory.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FifoWatch> fifo;

    QString pipeMarkup() const { return QStringLiteral("<img src=\"%1\"> Pipe").arg(fifo->path()); }

private slots:
    // Runs before each test and each data row, so a pipe opened in one row does not count against
    // the next.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        fifo = std::make_unique<FifoWatch>(dir->filePath("pipe"));
        QVERIFY(fifo->isValid());
    }

    void cleanup()
    {
        // The guard works on the whole application and would change the labels of later tests.
        // Removing it here, and not at the end of a test, also covers a test that fails halfway.
        PlainTextGuard::remove(qApp);
        QToolTip::hideText();
        // The watch goes before the directory that holds its pipe.
        fifo.reset();
        dir.reset();
    }

    void cutKeepsAFewThousandCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // Built from the constant, so the rows keep to the border if the limit changes.
        const QString limit(OutsideText::MAX_LENGTH, QLatin1Char('a'));
        // A character beyond U+FFFF takes two QChars. In the last row its first half would be
        // character number MAX_LENGTH, the last one kept, so the cut falls one earlier and
        // MAX_LENGTH - 1 letters and the ellipsis remain.
        const QString pair = QString::fromUcs4(U"\U0001F3B5");
        QTest::newRow("short") << QString("Song") << QString("Song");
        QTest::newRow("at the limit") << limit << limit;
        // The ellipsis is added after the limit, so a cut text is MAX_LENGTH + 1 long.
        QTest::newRow("one past it") << limit + "b" << limit + QChar(0x2026);
        QTest::newRow("megabytes") << QString(4 << 20, QLatin1Char('a')) << limit + QChar(0x2026);
        // A pair across the limit goes whole, never half of it.
        QTest::newRow("surrogate pair at the limit")
            << limit.left(OutsideText::MAX_LENGTH - 1) + pair + "b" << limit.left(OutsideText::MAX_LENGTH - 1) + QChar(0x2026);
    }

    void cutKeepsAFewThousandCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(OutsideText::cut(text), expected);
    }

    void toolTipShowsTheCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << QString("Song & friends");
        QTest::newRow("bold") << QString("<b>Bold</b> title");
        QTest::newRow("link") << QString("<a href=\"https://example.invalid/\">there</a>");
        QTest::newRow("escape") << QString("&lt;b&gt; as typed");
        QTest::newRow("lines and blanks") << QString("<i>one</i>\n  two");
        // Empty stands for the pipe text. QtTest calls the data function before init(), when there
        // is no pipe to name yet, so the test fills it in.
        QTest::newRow("pipe") << QString();
    }

    void toolTipShowsTheCharacters()
    {
        QFETCH(QString, text);
        if (text.isEmpty())
            text = pipeMarkup();
        const QString tip = OutsideText::toolTip(text);
        QVERIFY(OutsideText::isPlainToolTip(tip));
        // What the tooltip reads: as markup where Qt takes it for rich text.
        QTextDocument read;
        if (Qt::mightBeRichText(tip))
            read.setHtml(tip);
        else
            read.setPlainText(tip);
        // The whole way there and back: escaping must lose nothing, not even the line break and
        // the two blanks that HTML would fold into one.
        QCOMPARE(read.toPlainText(), text);
        QVERIFY(!fifo->wasOpened());
    }

    void markupIsNoPlainToolTip()
    {
        QVERIFY(!OutsideText::isPlainToolTip("<b>Bold</b>"));
        QVERIFY(!OutsideText::isPlainToolTip(pipeMarkup()));
        // A wrapper paragraph does not make a tooltip plain; the image tag inside it still counts.
        QVERIFY(!OutsideText::isPlainToolTip("<p style='white-space:pre-wrap'><img src=\"x\"></p>"));
        // A lone "<" that starts no tag needs no escaping.
        QVERIFY(OutsideText::isPlainToolTip("a < b"));
    }

    void buttonTextMakesNoShortcut()
    {
        QPushButton button;
        OutsideText::setButtonText(&button, "Tom & Jerry && co");
        // Every ampersand is doubled: the single one becomes two and the pair becomes four, so the
        // button draws them as typed.
        QCOMPARE(button.text(), QString("Tom && Jerry &&&& co"));
        QVERIFY(QKeySequence::mnemonic(button.text()).isEmpty());
    }

    void labelShowsTheCharacters()
    {
        QWidget window;
        auto *box = new QVBoxLayout(&window);
        QLabel *label = OutsideText::createLabel(pipeMarkup());
        box->addWidget(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), pipeMarkup());
        // Before any polish: a size asked early lays the text out.
        QVERIFY(label->sizeHint().width() > 0);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Painting forces the full layout, so an image would have been looked up by the time the
        // pipe is checked.
        window.grab();
        QVERIFY(!fifo->wasOpened());
    }

    // The shared rows and tabs that show what a device or service names (a
    // drive, a folder, a Bugs theme) show it through here, guard or none.
    void sharedRowsShowTheirNamesAsTyped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("drive row") << "drive";
        QTest::newRow("folder name") << "folder";
        QTest::newRow("segment tab") << "tab";
    }

    void sharedRowsShowTheirNamesAsTyped()
    {
        QFETCH(QString, kind);
        // Holds a tag and an ampersand, so that labels and buttons are each tested with what they
        // would misread.
        const QString name = pipeMarkup() + QStringLiteral(" & <b>more</b>");
        QWidget window;
        auto *box = new QVBoxLayout(&window);
        if (kind == "drive")
            box->addWidget(new Folder_ClickableRow(":/images/icon_folder_bic.png", name));
        else if (kind == "folder")
            box->addWidget(new Folder_TopDirName(name, "/media/usb"));
        else {
            auto *tabs = new SegmentTabWidget;
            tabs->setTabNames({name});
            box->addWidget(tabs);
        }
        int shown = 0;
        for (const QLabel *label : window.findChildren<QLabel *>()) {
            if (label->text() != name)
                continue;
            ++shown;
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        for (const QPushButton *button : window.findChildren<QPushButton *>()) {
            // A button holds the doubled form, so the doubling is undone before comparing with the
            // name.
            if (QString(button->text()).replace("&&", "&") != name)
                continue;
            ++shown;
            QVERIFY2(QKeySequence::mnemonic(button->text()).isEmpty(), qPrintable(button->text()));
        }
        // Without this, a row that showed some other text would be skipped by both loops and pass.
        QCOMPARE(shown, 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();
        QVERIFY(!fifo->wasOpened());
    }

    void guardPolishesLabelsIntoPlainText()
    {
        PlainTextGuard::install(qApp);
        QWidget window;
        auto *box = new QVBoxLayout(&window);
        // Made directly, with Qt's default of guessing the format from the text, as a label that
        // went round OutsideText would be.
        auto *missed = new QLabel(pipeMarkup());
        auto *own = new QLabel(QStringLiteral("<b>Own</b> text"));
        // Has to come before the window is shown, since showing polishes the labels.
        PlainTextGuard::markOwnRichText(own);
        box->addWidget(missed);
        box->addWidget(own);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.grab();
        QCOMPARE(missed->textFormat(), Qt::PlainText);
        QCOMPARE(own->textFormat(), Qt::RichText);
        QVERIFY(!fifo->wasOpened());

        // One added to the shown window is polished before it is laid out.
        auto *later = new QLabel(pipeMarkup());
        box->addWidget(later);
        // A widget added to the layout of a shown window is shown from the event loop, not inside
        // addWidget().
        QTRY_VERIFY(later->isVisible());
        window.grab();
        QCOMPARE(later->textFormat(), Qt::PlainText);
        QVERIFY(!fifo->wasOpened());
    }

    void guardEscapesATooltipThatWouldReadAsMarkup()
    {
        PlainTextGuard::install(qApp);
        QWidget window;
        window.resize(200, 100);
        // Set raw on the widget, so only the guard stands between it and the tooltip.
        window.setToolTip(pipeMarkup());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Sent by hand instead of hovering, which spares the test the hover delay.
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), window.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&window, &help);
        QTRY_VERIFY(QToolTip::isVisible());
        // The guard must give the same escaped form as a tooltip that went through OutsideText.
        QCOMPARE(QToolTip::text(), OutsideText::toolTip(pipeMarkup()));
        QTest::qWait(50);
        QVERIFY(!fifo->wasOpened());
    }
};

LIRK_TEST(TestOutsideText)

#include "tst_outsidetext.moc"
