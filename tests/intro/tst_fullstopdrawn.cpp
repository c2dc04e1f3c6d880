// The font the main window sets draws a full stop as one, at every pixel
// size, weight and hinting the labels use: no ink of the dot lies below
// the letters, where a comma's tail goes ("127.0.0.2" read "127,0,0,2").
#include "testregistry.h"

#include "core/appsettings.h"
#include "home/mainwindow.h"
#include "shellfixture.h"

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QtTest>

namespace {

const int BASELINE = 60;

// The lowest pixel row p_text inks (any grey at all), drawn alone on p_baseline.
int lowestInkRow(const QFont &p_font, const QString &p_text)
{
    QImage image(120, 120, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(p_font);
    painter.setPen(Qt::black);
    painter.drawText(20, BASELINE, p_text);
    painter.end();
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 255)
                return y;
    return -1;
}

} // namespace

class TestFullStopDrawn : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSettings(AppSettings::organizationName, AppSettings::applicationName).clear();
        QFile::remove(SqliteHelper::pathLocal());
        QFile::remove(SqliteHelper::pathLirk());
        shell::clearGlobalDevice();
    }

    void stopNeverReachesBelowTheLetters()
    {
        const QFont before = QApplication::font();
        QFont family;
        {
            MainWindow window;
            family = QApplication::font();
        }
        QApplication::setFont(before);
        if (QFontInfo(family).family() != QLatin1String("NanumSquare"))
            QSKIP("NanumSquare is not installed");

        QStringList commas;
        QStringList unlike;
        for (const QFont::HintingPreference hinting :
             {QFont::PreferDefaultHinting, QFont::PreferNoHinting, QFont::PreferVerticalHinting, QFont::PreferFullHinting})
            for (const bool flagBold : {false, true})
                for (int pixels = 9; pixels <= 40; ++pixels) {
                    QFont font = family;
                    font.setPixelSize(pixels);
                    font.setBold(flagBold);
                    font.setHintingPreference(hinting);
                    const QString size = QString("%1px%2 hinting %3").arg(pixels).arg(flagBold ? " bold" : "").arg(hinting);
                    const int letters = lowestInkRow(font, "H");
                    if (lowestInkRow(font, ".") > letters)
                        commas << size;
                    // What tells them apart: the comma's tail.
                    if (lowestInkRow(font, ",") <= letters)
                        unlike << size;
                }
        QVERIFY2(commas.isEmpty(), qPrintable("the stop reaches below the letters at " + commas.join(", ")));
        QVERIFY2(unlike.isEmpty(), qPrintable("no comma's tail at " + unlike.join(", ")));
    }
};

LIRK_TEST(TestFullStopDrawn)

#include "tst_fullstopdrawn.moc"
