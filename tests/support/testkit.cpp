/*
 * Finds widgets under a page by type and text, drives them with synthetic clicks, keys and wheel
 * turns, and reads back what they show. chooseSortOption() and writeFile() check with QVERIFY,
 * which on failure marks the running test failed but returns from the helper alone, so the calling
 * test goes on. tabWithin() judges the stops it meets with isControl(), and LoopDepthProbe samples
 * from a timer for as long as it lives.
 */
#include "testkit.h"

#include "widget/bugschoosefilteropt.h"
#include "widget/filterwidget.h"
#include "widget/focusfollower.h"
#include "widget/keyboardfocusmark.h"

#include <QThread>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QWheelEvent>
#include <QtTest>

namespace TestKit {

QPushButton *buttonOf(QWidget *p_parent, const QString &p_text)
{
    // The match is exact and ignores visibility: a hidden button can be returned, and a mnemonic's
    // ampersand has to be part of p_text.
    for (QPushButton *button : p_parent->findChildren<QPushButton *>())
        if (button->text() == p_text)
            return button;
    return nullptr;
}

bool showsText(QWidget *p_page, const QString &p_text)
{
    // isVisibleTo() disregards whether p_page itself is on screen, so a page not yet shown can be
    // checked, while text inside a hidden child is passed over.
    for (QLabel *label : p_page->findChildren<QLabel *>())
        if (label->text() == p_text && label->isVisibleTo(p_page))
            return true;
    for (QPushButton *button : p_page->findChildren<QPushButton *>())
        if (button->text() == p_text && button->isVisibleTo(p_page))
            return true;
    return false;
}

void chooseSortOption(QWidget *p_page, const QString &p_name)
{
    QTest::mouseClick(p_page->findChild<FilterWidget *>()->findChild<QPushButton *>(), Qt::LeftButton);
    auto *popup = p_page->findChild<bugs::BugsChooseFilterOpt *>();
    QVERIFY(popup->isVisible());
    QPushButton *option = buttonOf(popup, p_name);
    QVERIFY(option);
    QTest::mouseClick(option, Qt::LeftButton);
}

QStringList filterChips(QWidget *p_page)
{
    QStringList texts;
    for (auto *label : p_page->findChild<FilterWidget *>()->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

QList<int> rowIds(QListWidget *p_list)
{
    QList<int> ids;
    // The null test sits in the loop condition, so no list gives an empty result. A record without
    // a numeric "id" adds 0, which keeps one entry for each row.
    for (int row = 0; p_list && row < p_list->count(); ++row)
        ids << p_list->item(row)->data(Qt::UserRole).toJsonObject().value("id").toInt();
    return ids;
}

QStringList rowTexts(QListWidget *p_list, const QString &p_key)
{
    QStringList texts;
    for (int row = 0; p_list && row < p_list->count(); ++row)
        texts << p_list->item(row)->data(Qt::UserRole).toJsonObject().value(p_key).toString();
    return texts;
}

QList<int> range(int p_first, int p_count)
{
    // For example, 5 and 3 give 5, 6, 7; a count of zero or less gives an empty list.
    QList<int> out;
    for (int i = 0; i < p_count; ++i)
        out << p_first + i;
    return out;
}

void flushDeletes()
{
    // Null stands for every receiver in this thread. The event type is named because
    // processEvents() leaves a deletion pending when deleteLater() was called at the same loop
    // level.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void wheel(QWidget *p_widget, int p_delta)
{
    // A p_delta of -120 is 15 degrees, one notch of a common wheel. The pixel delta stays empty,
    // so a receiver has the angle alone to go by.
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, p_delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(p_widget, &event);
}

QByteArray readFile(const QString &p_path)
{
    QFile file(p_path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &p_path, const QByteArray &p_bytes)
{
    // Opening for writing creates the file but not its folders, so they have to be there first.
    QDir().mkpath(QFileInfo(p_path).absolutePath());
    QFile file(p_path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(p_bytes);
}

QStringList leftThumbnailFiles()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .entryList(QStringList{"tmp_thumb*"}, QDir::Files);
}

QString pageTitleOf(QWidget *p_page)
{
    for (QLabel *label : p_page->findChildren<QLabel *>()) {
        bool flagScrolled = false;
        // The climb ends at p_page, so a scroll area that holds the page itself does not rule a
        // label out.
        for (QWidget *up = label->parentWidget(); up && up != p_page; up = up->parentWidget())
            flagScrolled = flagScrolled || qobject_cast<QScrollArea *>(up);
        if (!flagScrolled)
            return label->text();
    }
    return QString();
}

LoopDepthProbe::LoopDepthProbe()
{
    // The timer fires in whichever event loop is running, so a loop started inside one at level 1
    // is read as level 2, and the maximum keeps that after it ends. A nested loop that ends before
    // the timer's next tick can go unnoticed.
    QObject::connect(&m_timer, &QTimer::timeout,
                     [this] { m_deepest = qMax(m_deepest, QThread::currentThread()->loopLevel()); });
    m_timer.start(10);
}

bool isControl(const QWidget *p_widget)
{
    // Item views are tested by their own class, not by their scroll area base, so a list counts as
    // a control and a plain scroll area does not.
    return qobject_cast<const QAbstractButton *>(p_widget) || qobject_cast<const QAbstractSlider *>(p_widget)
           || qobject_cast<const QAbstractItemView *>(p_widget) || qobject_cast<const QLineEdit *>(p_widget)
           || qobject_cast<const QComboBox *>(p_widget) || qobject_cast<const QAbstractSpinBox *>(p_widget);
}

QString tabWithin(QWidget *p_panel, QWidget *p_target, int p_presses)
{
    for (int press = 0; press < p_presses; press++) {
        // Checked before the key press, so a target that already has the focus costs no Tab.
        QWidget *focused = QApplication::focusWidget();
        if (focused == p_target)
            return QString();
        QTest::keyClick(focused ? focused : p_panel->window(), Qt::Key_Tab);
        focused = QApplication::focusWidget();
        const QString stop = QString("Tab %1 reached %2 %3")
                                 .arg(press)
                                 .arg(focused ? focused->metaObject()->className() : "nothing")
                                 .arg(focused ? focused->objectName() : QString());
        // The target is judged like any other stop. isVisible() stays true for a widget scrolled
        // out of its viewport; its empty visible region is what gives it away.
        if (!focused || !p_panel->isAncestorOf(focused) || !isControl(focused) || !focused->isVisible()
            || focused->visibleRegion().isEmpty())
            return stop;
    }
    // The loop looks for the target before each press, so the result of the last press is checked
    // here: with p_presses at 1, this is where success shows.
    return QApplication::focusWidget() == p_target ? QString() : QString("not reached in %1 Tabs").arg(p_presses);
}

void clearApplicationStyle()
{
    // Deleting null does nothing, so this also works when no style was applied.
    delete qApp->findChild<KeyboardFocusMark *>();
    delete qApp->findChild<FocusFollower *>();
    qApp->setStyleSheet(QString());
}

} // namespace TestKit
