#pragma once
// The Korean translation: shipped as "myapp_ko.qm" beside the program,
// copied into the configuration folder's "translations" when the user
// picks Korean, and loaded from there at start-up whenever it is there:
// the copy is the user's choice, whatever language the system speaks.
// The folder is read after main has named the application.
#include <QString>

class QCoreApplication;
class QTranslator;

class AppTranslation {
public:
    // The copy loaded at start-up: "<config>/translations/myapp_ko.qm".
    static QString installedPath();
    // The file shipped beside the program (tests name another folder).
    static QString shippedPath();
    static void setShippedFolder(const QString &p_folder);

    // Loads the installed copy into p_translator and installs it on p_app
    // when the file loads; true when it did.
    static bool install(QCoreApplication *p_app, QTranslator *p_translator);
    // The texts speak Korean: a translator that install() put in place
    // still exists. A choice made since takes effect at the next start.
    static bool isKoreanInForce();

    AppTranslation() = delete;
};
