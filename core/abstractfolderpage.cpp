/*
 * Keeps one maker function for the whole program and makes folder pages through it; setMaker has
 * to run before the first create.
 */
#include "core/abstractfolderpage.h"

#include <QtGlobal>

namespace {

// A static inside the function is built on first use, so start-up order does not matter.
AbstractFolderPage::Maker &folderPageMaker()
{
    static AbstractFolderPage::Maker maker;
    return maker;
}

} // namespace

void AbstractFolderPage::setMaker(Maker p_maker)
{
    folderPageMaker() = std::move(p_maker);
}

AbstractFolderPage *AbstractFolderPage::create(QWidget *p_parent, bool p_flagMusic)
{
    if (!folderPageMaker())
        qFatal("no folder page maker registered");
    return folderPageMaker()(p_parent, p_flagMusic);
}
