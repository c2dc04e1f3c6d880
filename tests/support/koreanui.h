#pragma once
// The built Korean translation, installed for as long as the object lives,
// as the application installs it at start-up; and a table of texts in both
// languages for a data function. Only for test programs that define
// LIRK_QM_FOLDER (tests/CMakeLists.txt).
#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>
#include <QtTest>

class KoreanUi {
public:
    explicit KoreanUi(bool p_flagOn)
    {
        if (p_flagOn && translator.load(QStringLiteral(LIRK_QM_FOLDER "/myapp_ko.qm")))
            flagInstalled = QCoreApplication::installTranslator(&translator);
    }
    ~KoreanUi() { end(); }
    bool isInstalled() const { return flagInstalled; }
    // The texts speak English again from here on.
    void end()
    {
        if (flagInstalled)
            QCoreApplication::removeTranslator(&translator);
        flagInstalled = false;
    }

    // Rows "<key> en" and "<key> ko" of the columns key, flagKorean and text,
    // from {key, English, Korean} entries.
    static void addRows(const QList<QStringList> &p_table)
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("flagKorean");
        QTest::addColumn<QString>("text");
        for (const QStringList &row : p_table) {
            QTest::addRow("%s en", qPrintable(row.at(0))) << row.at(0) << false << row.at(1);
            QTest::addRow("%s ko", qPrintable(row.at(0))) << row.at(0) << true << row.at(2);
        }
    }

private:
    QTranslator translator;
    bool flagInstalled = false;
};
