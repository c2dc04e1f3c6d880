#pragma once
// The one page of the second music layout: a titled placeholder.
#include "music/abstractmusicsubwidget.h"

namespace music {

class MusicHome_2 : public AbstractMusicSubWidget {
    Q_OBJECT
public:
    explicit MusicHome_2(QWidget *parent = nullptr);
};

} // namespace music
