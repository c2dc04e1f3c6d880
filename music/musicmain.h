#pragma once
// Section of main-menu code 1: the music library.
#include "core/abstractmaincontent.h"

class MusicMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit MusicMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
private slots:
    void slot_search(QString p_text);
};
