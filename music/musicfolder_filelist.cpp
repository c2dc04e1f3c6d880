#include "music/musicfolder_filelist.h"

#include "widget/folder_topdirpath.h"
#include "widget/mediafiletree.h"

#include <QVBoxLayout>

MusicFolder_FileList::MusicFolder_FileList(QWidget *parent, bool flagMusic)
    : QWidget(parent)
    , flagMusic(flagMusic)
{
    topDirPath = new Folder_TopDirPath(this);
    vl_total = new QVBoxLayout(this);
    vl_total->setSpacing(0);
    vl_total->setContentsMargins(0, 0, 0, 0);
    vl_total->setAlignment(Qt::AlignTop);
    vl_total->addWidget(topDirPath);
    connect(topDirPath, &Folder_TopDirPath::signal_changedDirPath, this, &MusicFolder_FileList::slot_changedRootPath);
}

void MusicFolder_FileList::replaceTree()
{
    if (mediaFileTree) {
        vl_total->removeWidget(mediaFileTree);
        mediaFileTree->hide();
        mediaFileTree->deleteLater();
    }
    mediaFileTree = new MediaFileTree(this, flagMusic);
    vl_total->addWidget(mediaFileTree);
    connect(mediaFileTree, &MediaFileTree::signal_clickedDirName, this, &MusicFolder_FileList::slot_changeTopDirName);
}

void MusicFolder_FileList::setRootFolder(QString p_name, QString p_path)
{
    topDirPath->clearDirName();
    replaceTree();
    mediaFileTree->setRootPath(p_name, p_path);
}

void MusicFolder_FileList::slot_changeTopDirName(QString p_dirName, QString p_dirPath)
{
    topDirPath->addDirName(p_dirName, p_dirPath);
}

// The path bar already dropped the element clicked and those after it; the
// tree adds it back once it lists the folder. The tree is kept rather than
// made anew: the path bar's addresses carry no login, and the tree holds the
// share's.
void MusicFolder_FileList::slot_changedRootPath(QString p_dirName, QString p_dirPath)
{
    if (!mediaFileTree)
        replaceTree();
    mediaFileTree->changeRootPath(p_dirName, p_dirPath);
}
