#pragma once
// The device folder browser as the sections beneath the music section see
// it (video's "Folder" tab, the settings' media-library folders). The music
// section makes the page; the shell registers its maker at start-up, so no
// section includes another.
#include "core/abstractpage.h"

#include <functional>

class AbstractFolderPage : public AbstractPage
{
    Q_OBJECT
public:
    // p_flagMusic false: video mode.
    using Maker = std::function<AbstractFolderPage *(QWidget *p_parent, bool p_flagMusic)>;

    static void setMaker(Maker p_maker);
    // The registered maker's page; without a maker the program cannot show
    // a folder page, so this aborts.
    static AbstractFolderPage *create(QWidget *p_parent, bool p_flagMusic);

    explicit AbstractFolderPage(QWidget *parent = nullptr)
        : AbstractPage(parent)
    {
    }

    virtual void hideFavoriteBar() = 0;
    // Back to the roots with the device's list asked again.
    virtual void goToRootPage() = 0;
};
