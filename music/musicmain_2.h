#pragma once
// Section of main-menu code 2: a second music layout with one Home page.
#include "core/abstractmaincontent.h"

namespace music {
class MusicHome_2;

class MusicMain_2 : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit MusicMain_2(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;

private:
    MusicHome_2 *musicHome = nullptr;
};
} // namespace music
