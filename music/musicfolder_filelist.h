#pragma once
// The Folder tab's list of one network share, read on the PC: the path bar
// above the share's file tree. A new tree is made for every share opened,
// the old one deleted later.
#include <QString>
#include <QWidget>

class Folder_TopDirPath;
class MediaFileTree;
class QVBoxLayout;

class MusicFolder_FileList : public QWidget
{
    Q_OBJECT
public:
    MusicFolder_FileList(QWidget *parent, bool flagMusic);

    // Opens a share: the path bar starts again from it.
    void setRootFolder(QString p_name, QString p_path);

    MediaFileTree *tree() const { return mediaFileTree; }
    Folder_TopDirPath *pathBar() const { return topDirPath; }

private slots:
    void slot_changedRootPath(QString p_dirName, QString p_dirPath);
    void slot_changeTopDirName(QString p_dirName, QString p_dirPath);

private:
    void replaceTree();

    bool flagMusic = true;
    QVBoxLayout *vl_total = nullptr;
    Folder_TopDirPath *topDirPath = nullptr;
    MediaFileTree *mediaFileTree = nullptr;
};
