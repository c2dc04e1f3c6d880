/*
 * Keeps a row of folder elements in two lists that run in step: list_dirName holds the widgets,
 * list_layout the layout that pairs each with its arrow. Adding appends to both, and every removal
 * goes through removeFrom, so one index fits both lists.
 */
#include "widget/folder_topdirpath.h"

#include "widget/folder_topdirname.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

Folder_TopDirPath::Folder_TopDirPath(QWidget *parent)
    : QWidget(parent)
{
    auto *widget_topTitle = new QWidget();
    widget_topTitle->setObjectName(QStringLiteral("widget_topTitle"));
    widget_topTitle->setStyleSheet(QStringLiteral("#widget_topTitle { background-color:#171717; }"));
    widget_topTitle->setFixedHeight(70);
    hl_topTitle = new QHBoxLayout(widget_topTitle);
    hl_topTitle->setContentsMargins(27, 0, 0, 0);
    hl_topTitle->setSpacing(0);
    hl_topTitle->setAlignment(Qt::AlignLeft);

    auto *vl_total = new QVBoxLayout(this);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setSpacing(0);
    vl_total->addWidget(widget_topTitle);
}

void Folder_TopDirPath::addDirName(QString p_dirName, QString p_dirPath)
{
    auto *dirName = new Folder_TopDirName(p_dirName, p_dirPath);
    connect(dirName, &Folder_TopDirName::signal_clicked, this, &Folder_TopDirPath::slot_clickedDirName);
    list_dirName.append(dirName);

    QLabel *lb_arrow = UiUtil::createImageLabel(QStringLiteral(":/images/icon_fol_next_gold.png"), nullptr);
    lb_arrow->setStyleSheet(QStringLiteral("background-color:transparent"));

    auto *hl_dir = new QHBoxLayout();
    hl_dir->setContentsMargins(0, 0, 0, 0);
    hl_dir->setSpacing(0);
    hl_dir->addWidget(dirName);
    hl_dir->addSpacing(15);
    hl_dir->addWidget(lb_arrow);
    list_layout.append(hl_dir);
    hl_topTitle->addLayout(hl_dir);
}

void Folder_TopDirPath::clearDirName()
{
    removeFrom(0);
    UiUtil::clearLayout(hl_topTitle);
}

// Works from the end: with four elements and p_index 1, i runs 3, 2, 1 and the first element
// stays. On an empty bar the loop does not run.
void Folder_TopDirPath::removeFrom(int p_index)
{
    for (int i = list_layout.size() - 1; i >= p_index; i--) {
        QHBoxLayout *hl_dir = list_layout.takeLast();
        list_dirName.removeLast();
        // Later: the clicked element is still handling its own press.
        UiUtil::clearLayoutDeep(hl_dir);
        // removeItem only detaches the layout, so it is deleted separately.
        hl_topTitle->removeItem(hl_dir);
        delete hl_dir;
    }
}

void Folder_TopDirPath::slot_clickedDirName(QString p_dirName, QString p_dirPath)
{
    // Found by pointer, not by path, so equal paths cannot be confused. Without a sender the cast
    // gives null, which is not in the list.
    const int index = list_dirName.indexOf(qobject_cast<Folder_TopDirName *>(sender()));
    if (index < 0)
        return;
    // Must precede the signal: a host that adds the folder again while handling it would otherwise
    // have the new element removed too.
    removeFrom(index);
    emit signal_changedDirPath(p_dirName, p_dirPath);
}
