#pragma once
// Section of main-menu code 6: LirkTube.
#include "core/abstractmaincontent.h"

class LirkTubeMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit LirkTubeMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
private slots:
    void slot_search(QString p_text);
};
