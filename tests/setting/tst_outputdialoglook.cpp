// The output setting dialogs as the user sees them: an open drop-down list
// is painted (grey ground, light entries), never a black box; a notice
// shows every line of its text; on a screen lower than the dialog, the
// dialog stays on the screen with its title and buttons in view.
#include "outputdialogkit.h"
#include "testregistry.h"
#include "testscreen.h"

#include "login/dialogsetting_hdmi.h"
#include "login/dialogsetting_hdmi_237.h"
#include "login/dialogsetting_interoutput_237.h"
#include "login/dialogsetting_opt.h"
#include "login/dialogsetting_output.h"
#include "login/dialogsetting_output_237.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTranslator>

#include <functional>

namespace {

int countPixels(const QImage &p_image, const std::function<bool(QColor)> &p_test)
{
    int count = 0;
    for (int y = 0; y < p_image.height(); ++y)
        for (int x = 0; x < p_image.width(); ++x)
            count += p_test(QColor::fromRgba(p_image.pixel(x, y))) ? 1 : 0;
    return count;
}

// Black or see-through: what a screen without a compositor shows black.
bool isBlack(QColor p_colour)
{
    return p_colour.alpha() < 255 || qMax(p_colour.red(), qMax(p_colour.green(), p_colour.blue())) < 24;
}

bool isLight(QColor p_colour)
{
    return p_colour.alpha() == 255 && p_colour.red() > 180 && p_colour.green() > 180 && p_colour.blue() > 180;
}

std::unique_ptr<QDialog> makeDialog(const QString &p_kind, QWidget *p_parent)
{
    if (p_kind == "hdmi")
        return std::make_unique<Dialog::dialogsetting_hdmi>(p_parent);
    if (p_kind == "opt")
        return std::make_unique<Dialog::dialogsetting_opt>(p_parent);
    if (p_kind == "digital237")
        return std::make_unique<Dialog::dialogsetting_interoutput_237>(p_parent);
    if (p_kind == "hdmi237")
        return std::make_unique<Dialog::dialogsetting_hdmi_237>(p_parent);
    if (p_kind == "analog237")
        return std::make_unique<Dialog::dialogsetting_output_237>(p_parent);
    return std::make_unique<Dialog::dialogsetting_output>(p_parent);
}

// The pass-through flag the dialog's record carries.
QString passThroughKey(const QString &p_kind)
{
    return p_kind == "digital237" || p_kind.startsWith("hdmi") ? QStringLiteral("isHdmiPassThrough")
                                                               : QStringLiteral("isOptPassThrough");
}

// The opener of a notice: "?N" the dialog's N-th question icon from the top,
// else the button showing that text as translated in p_context.
QPushButton *noticeOpener(QWidget *p_dialog, const QString &p_opener, const char *p_context)
{
    if (p_opener.startsWith('?'))
        return OutputDialogKit::noticeIcons(p_dialog).value(p_opener.mid(1).toInt());
    return TestKit::buttonOf(p_dialog, QCoreApplication::translate(p_context, qPrintable(p_opener)));
}

// What a notice shows of its word-wrapped text: the label's height against
// what its text needs at its width, and whether the label lies inside.
struct NoticeFit {
    bool flagSeen = false;
    QString text;
    int height = 0;
    int needed = 0;
    bool flagInside = false;
};

NoticeFit measureNotice(QDialog *p_notice)
{
    NoticeFit fit;
    for (QLabel *label : p_notice->findChildren<QLabel *>()) {
        if (!label->wordWrap())
            continue;
        fit.flagSeen = true;
        fit.text = label->text();
        fit.height = label->height();
        fit.needed = label->heightForWidth(label->width());
        fit.flagInside = p_notice->rect().contains(QRect(label->mapTo(p_notice, QPoint()), label->size()));
    }
    return fit;
}

} // namespace

class TestOutputDialogLook : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<QWidget> page;

    // The dialog of p_kind over the page, shown once it has read the device.
    std::unique_ptr<QDialog> openDialog(const QString &p_type, const QString &p_kind)
    {
        device = OutputDialogKit::startDevice(p_type, QJsonObject(), passThroughKey(p_kind));
        if (!device)
            return nullptr;
        if (!page)
            page = std::make_unique<QWidget>();
        std::unique_ptr<QDialog> dialog = makeDialog(p_kind, page.get());
        if (!OutputDialogKit::waitForReading(*static_cast<Dialog::AbstractOutputSettingDialog *>(dialog.get())))
            return nullptr;
        dialog->show();
        return QTest::qWaitForWindowExposed(dialog.get()) ? std::move(dialog) : nullptr;
    }

private slots:
    void init() { DialogHook::reset(); }
    void cleanup()
    {
        page.reset();
        device.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void openListIsPainted_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("box");
        QTest::newRow("HDMI PCM Resampling Frequency") << "DV468" << "hdmi" << 1;
        QTest::newRow("OPT OUT") << "DV468" << "opt" << 0;
        QTest::newRow("DV237 digital") << "DV237" << "digital237" << 1;
    }
    void openListIsPainted()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(int, box);
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1080));
        std::unique_ptr<QDialog> dialog = openDialog(type, kind);
        QVERIFY(dialog);
        auto *output = static_cast<Dialog::AbstractOutputSettingDialog *>(dialog.get());

        QComboBox *list = output->listBox(box);
        QVERIFY(list);
        // The list box lies whole inside the dialog, nothing cut at its right.
        const QRect boxAt(list->mapTo(dialog.get(), QPoint(0, 0)), list->size());
        QVERIFY2(dialog->rect().contains(boxAt), qPrintable(QString("box right edge at %1").arg(boxAt.right())));
        // A list of a see-through dialog opens as a black box on X11 without a
        // compositor, which no grab here can show.
        QVERIFY(!dialog->testAttribute(Qt::WA_TranslucentBackground));
        list->showPopup();
        QWidget *popup = list->view()->window();
        QTRY_VERIFY(popup->isVisible());
        QTest::qWait(50);
        const QImage image = popup->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        image.save(QDir::temp().filePath("lirk-look-list-" + kind + ".png"));
        const int area = image.width() * image.height();
        const int black = countPixels(image, isBlack);
        QVERIFY2(black * 50 < area, qPrintable(QString("%1 of %2 pixels black").arg(black).arg(area)));
        // Every entry's text is drawn, light on the grey.
        QVERIFY2(countPixels(image, isLight) > 20 * list->count(), "the entries are not drawn");
        list->hidePopup();
    }

    // On a screen with room, each dialog shows all its rows and its buttons
    // with their bottom margin, without a scroll bar.
    void everyDialogShowsItsWholeBody_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::newRow("HDMI") << "DV468" << "hdmi";
        QTest::newRow("OPT OUT") << "DV468" << "opt";
        QTest::newRow("analog output") << "DV468" << "analog";
        QTest::newRow("DV237 HDMI") << "DV237" << "hdmi237";
        QTest::newRow("DV237 digital") << "DV237" << "digital237";
        QTest::newRow("DV237 analog output") << "DV237" << "analog237";
    }
    void everyDialogShowsItsWholeBody()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1920, 1200));
        std::unique_ptr<QDialog> dialog = openDialog(type, kind);
        QVERIFY(dialog);
        auto *output = static_cast<Dialog::AbstractOutputSettingDialog *>(dialog.get());
        auto *scroll = dialog->findChild<QScrollArea *>();
        QVERIFY(scroll);
        QVERIFY2(!scroll->verticalScrollBar()->isVisible(),
                 qPrintable(QString("body %1 high in a dialog of %2")
                                .arg(scroll->widget()->sizeHint().height())
                                .arg(dialog->height())));
        const QRect apply(output->applyButton()->mapTo(dialog.get(), QPoint(0, 0)), output->applyButton()->size());
        QVERIFY2(apply.bottom() + 30 < dialog->height(), qPrintable(QString("Apply ends at y %1").arg(apply.bottom())));
    }

    // A notice is as tall as its text: every line shows, in English and in
    // Korean, on a large and on a small screen.
    void noticesShowTheirWholeText_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("context");
        QTest::addColumn<bool>("flagKorean");
        QTest::addColumn<QSize>("screen");
        const QList<QStringList> notices{
            {"DV468", "analog", "?0", ""},
            {"DV468", "analog", "?1", ""},
            {"DV468", "analog", "?2", ""},
            {"DV237", "analog237", "?0", ""},
            {"DV468", "hdmi", "HDMI Passthrough", "Dialog::dialogsetting_hdmi"},
            {"DV468", "hdmi", "MQA Replay Gain", "Dialog::dialogsetting_hdmi"},
            {"DV468", "hdmi", "Output Gain", "Dialog::dialogsetting_hdmi"},
            {"DV237", "digital237", "MQA Replay Gain", "Dialog::dialogsetting_interoutput_237"},
        };
        for (const QSize &screen : {QSize(1600, 1000), QSize(1024, 768)})
            for (bool flagKorean : {false, true})
                for (const QStringList &notice : notices)
                    QTest::addRow("%s %s %s %s %dx%d", qPrintable(notice.at(0)), qPrintable(notice.at(1)),
                                  qPrintable(notice.at(2)), flagKorean ? "ko" : "en", screen.width(), screen.height())
                        << notice.at(0) << notice.at(1) << notice.at(2) << notice.at(3) << flagKorean << screen;
    }
    void noticesShowTheirWholeText()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(QString, opener);
        QFETCH(QString, context);
        QFETCH(bool, flagKorean);
        QFETCH(QSize, screen);
        TestScreen::setPrimaryGeometry(QRect(QPoint(0, 0), screen));
        QTranslator korean;
        if (flagKorean) {
            QVERIFY(korean.load(QStringLiteral(LIRK_QM_FOLDER "/myapp_ko.qm")));
            QCoreApplication::installTranslator(&korean);
        }
        std::unique_ptr<QDialog> dialog = openDialog(type, kind);
        QPushButton *button = dialog ? noticeOpener(dialog.get(), opener, qPrintable(context)) : nullptr;
        QCoreApplication::removeTranslator(&korean);
        QVERIFY(button);

        // The first answer is the shown dialog's, modal itself; the notice
        // opens over it.
        NoticeFit fit;
        DialogHook::answerNext([&fit, button](QDialog *p_shown) {
            DialogHook::answerNext([&fit](QDialog *p_notice) {
                fit = measureNotice(p_notice);
                p_notice->reject();
            });
            button->click();
            QTRY_VERIFY(fit.flagSeen);
            p_shown->reject();
        });
        QTRY_VERIFY(fit.flagSeen);
        QVERIFY2(fit.height >= fit.needed && fit.flagInside,
                 qPrintable(QString("%1 high of %2 (inside: %3): %4")
                                .arg(fit.height).arg(fit.needed).arg(fit.flagInside).arg(fit.text)));
    }

    // The dialog keeps one notice for all its "?": each opening is as tall
    // as its own text and keeps a title row of its own height, whatever
    // notice was open before it. Down the openers and back up, so each one
    // follows a different one, both ways.
    void noticesInTurnFitTheirOwnText_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("openers");
        QTest::addColumn<QString>("context");
        QTest::addColumn<bool>("flagKorean");
        const QList<QStringList> dialogs{
            {"DV468", "analog", "", "?0", "?1", "?2"},
            {"DV468", "hdmi", "Dialog::dialogsetting_hdmi", "HDMI Passthrough", "MQA Replay Gain", "Output Gain"},
            {"DV237", "hdmi237", "Dialog::dialogsetting_hdmi", "MQA Replay Gain", "Output Gain"},
        };
        for (bool flagKorean : {false, true})
            for (const QStringList &dialog : dialogs)
                QTest::addRow("%s %s %s", qPrintable(dialog.at(0)), qPrintable(dialog.at(1)), flagKorean ? "ko" : "en")
                    << dialog.at(0) << dialog.at(1) << QStringList(dialog.mid(3)) << dialog.at(2) << flagKorean;
    }
    void noticesInTurnFitTheirOwnText()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        QFETCH(QStringList, openers);
        QFETCH(QString, context);
        QFETCH(bool, flagKorean);
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1600, 1000));
        QTranslator korean;
        if (flagKorean) {
            QVERIFY(korean.load(QStringLiteral(LIRK_QM_FOLDER "/myapp_ko.qm")));
            QCoreApplication::installTranslator(&korean);
        }
        std::unique_ptr<QDialog> dialog = openDialog(type, kind);
        QList<QPushButton *> buttons;
        for (const QString &opener : openers)
            buttons << (dialog ? noticeOpener(dialog.get(), opener, qPrintable(context)) : nullptr);
        QCoreApplication::removeTranslator(&korean);
        QVERIFY(!buttons.contains(nullptr));
        QList<QPushButton *> turns = buttons;
        for (int i = buttons.size() - 2; i >= 0; --i)
            turns << buttons.at(i);

        QStringList faults;
        int opened = 0;
        for (QPushButton *button : turns) {
            // The shown dialog is modal itself: each turn answers it first,
            // so that the notice's answer goes to the notice.
            DialogHook::answerNext([&, button](QDialog *) {
                DialogHook::answerNext([&](QDialog *p_notice) {
                    const NoticeFit fit = measureNotice(p_notice);
                    const auto *top = p_notice->findChild<QWidget *>(QStringLiteral("wg_top"));
                    if (fit.height < fit.needed || !fit.flagInside || !top || top->height() > 70)
                        faults << QString("notice %1: text %2 high of %3, title row %4: %5")
                                      .arg(opened + 1).arg(fit.height).arg(fit.needed)
                                      .arg(top ? top->height() : -1).arg(fit.text.left(40));
                    ++opened;
                    p_notice->reject();
                });
                button->click();
            });
            const int before = opened;
            QTRY_COMPARE_WITH_TIMEOUT(opened, before + 1, 10000);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // On a 1024 x 768 screen every dialog opens inside the free area, with
    // its title, close button, Apply and Cancel in view: only its rows
    // scroll.
    void dialogsFitALowScreen_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("kind");
        QTest::newRow("HDMI") << "DV468" << "hdmi";
        QTest::newRow("OPT OUT") << "DV468" << "opt";
        QTest::newRow("analog output") << "DV468" << "analog";
        QTest::newRow("DV237 HDMI") << "DV237" << "hdmi237";
        QTest::newRow("DV237 digital") << "DV237" << "digital237";
        QTest::newRow("DV237 analog output") << "DV237" << "analog237";
    }
    void dialogsFitALowScreen()
    {
        QFETCH(QString, type);
        QFETCH(QString, kind);
        const QRect freeArea(0, 0, 1024, 728); // 1024 x 768 less a task bar
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1024, 768), freeArea);
        page = std::make_unique<QWidget>();
        page->setGeometry(freeArea);
        page->show();
        std::unique_ptr<QDialog> dialog = openDialog(type, kind);
        QVERIFY(dialog);
        auto *output = static_cast<Dialog::AbstractOutputSettingDialog *>(dialog.get());
        QVERIFY2(freeArea.contains(dialog->frameGeometry()),
                 qPrintable(QString("dialog at y %1, %2 high").arg(dialog->y()).arg(dialog->height())));
        for (QComboBox *list : dialog->findChildren<QComboBox *>()) {
            const QRect boxAt(list->mapTo(dialog.get(), QPoint(0, 0)), list->size());
            QVERIFY2(boxAt.right() < dialog->width(), qPrintable(QString("box right edge at %1").arg(boxAt.right())));
        }

        auto *scroll = dialog->findChild<QScrollArea *>();
        QVERIFY(scroll);
        const auto inView = [&dialog](QWidget *p_widget) {
            return p_widget && p_widget->isVisible()
                   && dialog->rect().contains(QRect(p_widget->mapTo(dialog.get(), QPoint(0, 0)), p_widget->size()));
        };
        const QList<QWidget *> frame{dialog->findChild<QWidget *>("widget_title"), dialog->findChild<QWidget *>("btn_close"),
                                     output->applyButton(), TestKit::buttonOf(dialog.get(), "Cancel")};
        // Scrolled to the end of the rows and back: the frame stays put.
        for (int value : {scroll->verticalScrollBar()->maximum(), 0}) {
            scroll->verticalScrollBar()->setValue(value);
            for (QWidget *part : frame)
                QVERIFY2(inView(part), qPrintable(QString("%1 out of view at scroll %2")
                                                      .arg(part ? part->objectName() : QString("a part")).arg(value)));
        }
        for (QWidget *part : frame)
            QVERIFY2(!scroll->widget()->isAncestorOf(part), "the frame scrolls with the rows");
        QVERIFY(output->applyButton()->isEnabled());
    }
};

LIRK_TEST(TestOutputDialogLook)
#include "tst_outputdialoglook.moc"
