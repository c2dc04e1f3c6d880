// The Power Standby notice at 1024 x 768 is one framed box: its frame's
// bottom border is the dialog's last row, with or without a compositor (no
// band of the window's ground below it), and it speaks Korean in Korean.
#include "koreanui.h"
#include "testregistry.h"
#include "testscreen.h"

#include "core/global.h"
#include "home/dialogwakeup.h"
#include "home/playbarstandby.h"
#include "widget/translucencyutil.h"

#include <QLabel>
#include <QtTest>

#include <memory>

class TestWakeUpFrame : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        TranslucencyUtil::clearCompositingForTest();
        TestScreen::setPrimaryGeometry(QRect(0, 0, 800, 600));
    }

    void frameRoundAllOfIt_data()
    {
        QTest::addColumn<bool>("flagCompositing");
        QTest::newRow("see-through ground") << true;
        QTest::newRow("opaque ground") << false;
    }
    void frameRoundAllOfIt()
    {
        QFETCH(bool, flagCompositing);
        TestScreen::setPrimaryGeometry(QRect(0, 0, 1024, 768));
        TranslucencyUtil::setCompositingForTest(flagCompositing);
        QWidget bar;
        bar.setGeometry(0, 0, 1024, 768);
        bar.show();
        // With the texts the bar gives it.
        new PlayBarStandby(&bar);
        auto *dialog = bar.findChild<DialogWakeUp *>();
        QVERIFY(dialog);
        dialog->setDeviceName(QStringLiteral("DV468"));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const QImage image = dialog->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QVERIFY(QRect(QPoint(), bar.size()).contains(QRect(QPoint(), image.size())));
        // Down the left quarter, clear of the labels and buttons: the last
        // row of the frame's border colour.
        const QColor border("#4D4D4D");
        const int x = image.width() / 4;
        int bottom = -1;
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == border)
                bottom = y;
        QVERIFY2(bottom == image.height() - 1, qPrintable(QString("the frame ends at row %1 of %2")
                                                               .arg(bottom)
                                                               .arg(image.height())));
        dialog->hide();
    }

    // The bar's texts reach the translation: the title, the text and the
    // caption stayed English in Korean.
    void textsInKorean()
    {
        const KoreanUi korean(true);
        QVERIFY(korean.isInstalled());
        QWidget bar;
        new PlayBarStandby(&bar);
        auto *dialog = bar.findChild<DialogWakeUp *>();
        QVERIFY(dialog);
        QStringList shown;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            shown << label->text();
        for (const QString &text : {QStringLiteral("전원 대기"), QStringLiteral("LIRK가 대기 모드입니다.\n기기를 켜 주세요."),
                                    QStringLiteral("연결된 기기")})
            QVERIFY2(shown.contains(text), qPrintable(shown.join(QStringLiteral(" | "))));
    }
};

LIRK_TEST(TestWakeUpFrame)
#include "tst_wakeupframe.moc"
