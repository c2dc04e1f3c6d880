#pragma once
// The path bar of the folder pages: one element per folder opened, each
// followed by an arrow. Clicking an element removes it and every element
// after it, then asks the host to go to that folder; the host adds the
// element again once it lists the folder, so the bar ends there.
#include <QList>
#include <QString>
#include <QWidget>

class Folder_TopDirName;
class QHBoxLayout;

class Folder_TopDirPath : public QWidget
{
    Q_OBJECT
public:
    explicit Folder_TopDirPath(QWidget *parent = nullptr);

    void addDirName(QString p_dirName, QString p_dirPath);
    void clearDirName();

    // The elements shown, first to last.
    QList<Folder_TopDirName *> dirNames() const { return list_dirName; }

signals:
    void signal_changedDirPath(QString p_dirName, QString p_dirPath);

private slots:
    void slot_clickedDirName(QString p_dirName, QString p_dirPath);

private:
    void removeFrom(int p_index);

    QHBoxLayout *hl_topTitle = nullptr;
    QList<Folder_TopDirName *> list_dirName;
    QList<QHBoxLayout *> list_layout;
};
