#pragma once
// An artist's tracks for a filter and a sort, 30 a request, numbered on
// from page to page.
#include "bugs/abstractbugstracklistall.h"

namespace bugs {

class BugsTrackListAll_ofArtist : public AbstractBugsTrackListAll {
    Q_OBJECT
public:
    explicit BugsTrackListAll_ofArtist(QWidget *parent = nullptr);

    // {"artist_id", "filterOpt", "sortOpt", "mainTitle"}: the title shows at once.
    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage_bugs() override;

protected:
    void sendPage(ProcBugsAPI *p_client, int p_page) override;

private:
    int artist_id = 0;
    QString filterOpt;
    QString sortOpt;
    QString mainTitle;
};

} // namespace bugs
