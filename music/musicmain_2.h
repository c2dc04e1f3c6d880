#pragma once
// Section of main-menu code 2: a second music layout with one Home page.
#include "core/abstractmaincontent.h"

namespace music {
class MusicMain_2 : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit MusicMain_2(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
};
} // namespace music
