#pragma once
// Small helpers many tests share: finding buttons, flushing deferred
// deletes, and reading or writing whole files.
#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>

class QListWidget;
class QPushButton;
class QWidget;

namespace TestKit {

// The first push button under p_parent showing p_text, or null.
QPushButton *buttonOf(QWidget *p_parent, const QString &p_text);
// Whether a label or push button under p_page that p_page would show
// reads p_text.
bool showsText(QWidget *p_page, const QString &p_text);
// The sort popup of p_page's filter bar opened from its chip, then its
// option p_name clicked; fails the running test when either is missing.
void chooseSortOption(QWidget *p_page, const QString &p_name);
// The texts of p_page's filter bar chips.
QStringList filterChips(QWidget *p_page);
// The "id" of each row's record (Qt::UserRole) of p_list; none without a list.
QList<int> rowIds(QListWidget *p_list);
// The text under p_key of each row's record (Qt::UserRole) of p_list.
QStringList rowTexts(QListWidget *p_list, const QString &p_key);
// p_count numbers from p_first up.
QList<int> range(int p_first, int p_count);
// Runs the deleteLater() calls that are pending, as the event loop would.
void flushDeletes();
// Takes off what UiUtil::applyApplicationStyle put on: the application's
// sheet, its keyboard focus mark and its focus follower, so the next test
// starts plain.
void clearApplicationStyle();
QByteArray readFile(const QString &p_path);
// Writes p_bytes to p_path, making its folders; fails the running test
// when the file cannot be written.
void writeFile(const QString &p_path, const QByteArray &p_bytes);
// Sends p_widget one vertical wheel turn of p_delta eighths of a degree
// (negative: towards the user, scrolling down).
void wheel(QWidget *p_widget, int p_delta);
// Temporary thumbnail files left in the configuration folder.
QStringList leftThumbnailFiles();

// Something the user works, not a frame around such things.
bool isControl(const QWidget *p_widget);
// Tab pressed on what has the focus (the window when nothing has it) until
// p_target has it, at most p_presses times. Empty when reached with every
// stop on the way a control the user sees inside p_panel; else what went
// wrong.
QString tabWithin(QWidget *p_panel, QWidget *p_target, int p_presses = 60);

// The top-level widgets of class T (option popups, dialogs), open or hidden.
template <class T>
QList<T *> topLevelsOf()
{
    QList<T *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *typed = qobject_cast<T *>(widget))
            found << typed;
    return found;
}

// The text of a sub-page's title: its first label outside any scroll area.
QString pageTitleOf(QWidget *p_page);

// Notes, every few milliseconds, how deep in event loops the thread runs:
// a level above the test's own means something waited in a loop of its
// own (one that holds back the user's input while it waits).
class LoopDepthProbe {
public:
    LoopDepthProbe();
    int deepest() const { return m_deepest; }

private:
    QTimer m_timer;
    int m_deepest = 0;
};

} // namespace TestKit
