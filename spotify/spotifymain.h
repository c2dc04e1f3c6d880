#pragma once
// Section of main-menu code 12: Spotify, a top menu only. It makes no page
// and sends nothing; the content area stays empty.
#include "core/abstractmaincontent.h"

class SpotifyMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit SpotifyMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
};
