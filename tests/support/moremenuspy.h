#pragma once
// Stands in for the item "more" menu while it lives: each opening is noted
// (mode, index, section, whether the favourite pair was left out) and no
// popup is shown.
#include "widget/optmoretypes.h"

struct MoreMenuSpy {
    OptMoreTypes::PopupMenuMode mode = OptMoreTypes::None;
    int index = -1;
    int section = -1;
    bool flagNoFavorite = false;
    int opened = 0;

    MoreMenuSpy()
    {
        OptMoreTypes::setPopupOpener([this](QWidget *, OptMoreTypes::PopupMenuMode p_mode, OptMoreTypes::HeaderData,
                                            int p_index, int p_section, bool p_flagNoFavorite,
                                            OptMoreTypes::ClickHandler) {
            mode = p_mode;
            index = p_index;
            section = p_section;
            flagNoFavorite = p_flagNoFavorite;
            ++opened;
        });
    }
    ~MoreMenuSpy() { OptMoreTypes::setPopupOpener(nullptr); }
    MoreMenuSpy(const MoreMenuSpy &) = delete;
    MoreMenuSpy &operator=(const MoreMenuSpy &) = delete;
};
