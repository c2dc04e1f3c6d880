#pragma once
// Section of main-menu code 8: podcasts.
#include "core/abstractmaincontentforpodcast.h"

class PodCastMain : public AbstractMainContentForPodcast
{
    Q_OBJECT
public:
    explicit PodCastMain(QWidget *parent = nullptr);

protected:
    void movePageOnly(QString pageCode, QJsonObject data) override;
private slots:
    void slot_search(QString p_text);
};
