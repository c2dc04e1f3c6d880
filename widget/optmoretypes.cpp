/*
 * Keeps one opener function for the whole program and hands each menu request on to it.
 */
#include "widget/optmoretypes.h"

namespace {

OptMoreTypes::PopupOpener &optMorePopupOpener()
{
    // Created on the first call, so an opener can be registered even during static initialisation.
    static OptMoreTypes::PopupOpener opener;
    return opener;
}

} // namespace

void OptMoreTypes::setPopupOpener(PopupOpener p_opener)
{
    optMorePopupOpener() = std::move(p_opener);
}

void OptMoreTypes::openPopup(QWidget *p_parent, PopupMenuMode p_mode, HeaderData p_header, int p_index, int p_section,
                             bool p_flagNoFavorite, ClickHandler p_onClicked)
{
    if (const PopupOpener &opener = optMorePopupOpener())
        opener(p_parent, p_mode, std::move(p_header), p_index, p_section, p_flagNoFavorite, std::move(p_onClicked));
}
