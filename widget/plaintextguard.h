#pragma once
// The application's net beneath OutsideText: every label is polished into
// plain text and every tooltip that would be read as markup is shown
// escaped, unless the widget is marked as the application's own rich text.
// A label that missed OutsideText thus never reads a picture from the disk
// once it is laid out for the screen.
#include <QObject>

class QCoreApplication;
class QLabel;

class PlainTextGuard : public QObject {
public:
    // Installs the guard on p_app once.
    static void install(QCoreApplication *p_app);
    static void remove(QCoreApplication *p_app);
    // p_label shows the application's own rich text (links, bold in its own
    // texts), never text from outside.
    static void markOwnRichText(QLabel *p_label);
    static bool isOwnRichText(const QObject *p_object);

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    explicit PlainTextGuard(QObject *p_parent) : QObject(p_parent) {}
    static PlainTextGuard *findIn(QCoreApplication *p_app);
};
