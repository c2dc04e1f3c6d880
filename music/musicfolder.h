#pragma once
// The Folder page: USB drives, network shares, cloud drives and favourite
// folders of the device. Its favourite-folder bar lives on the widget given
// as parent (the section's top bar). Smallest form: what the section router
// uses of it.
#include "core/abstractpage.h"
#include <QJsonArray>
#include <QString>

class MusicFolder : public AbstractPage
{
    Q_OBJECT
public:
    MusicFolder(QWidget *parent, bool flagMusic);
    bool isMusicMode() const { return flagMusic; }
    void hideFavoriteBar();

signals:
    void signal_clickedFavoriteFolderEdit(QJsonArray p_jsonArrFavor);

public slots:
    // For "folder": back to the roots page.
    void slot_goToInitiPageFolder(QString p_subMenuCode);

private:
    bool flagMusic = true;
};
