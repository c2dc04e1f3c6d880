#pragma once
// Section of main-menu code 4: the device's videos.
#include "core/abstractmaincontent.h"

class VideoMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit VideoMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
private slots:
    void slot_search(QString p_text);
};
