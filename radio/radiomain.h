#pragma once
// Section of main-menu code 5: internet radio.
#include "core/abstractmaincontent.h"

class RadioMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit RadioMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
private slots:
    void slot_search(QString p_text);
};
