#pragma once
// Section of main-menu code 11: Qobuz. The router of the Qobuz pages (see
// tidal::AbstractServiceMain); a section opened without a Qobuz login
// first asks the device for the session it may hold.
#include "qobuz/lirksessioninfo_forqobuz.h"
#include "service/abstractservicemain.h"

namespace qobuz {

class QobuzMain : public tidal::AbstractServiceMain
{
    Q_OBJECT
public:
    explicit QobuzMain(QWidget *parent = nullptr);

public slots:
    void slot_completeReq_get_session_info(qobuz::LirkSessionInfo_forQobuz sessionInfo);
    // The pages' moves; a genre without a page of its own (its message
    // names no page) opens the general genre page with that genre.
    void slot_clickedMoveSubPage(const QJsonObject &p_jsonData);

protected:
    bool isServiceLogined() const override;
    QJsonObject menuTitle() const override;
    QJsonArray menuTabs() const override;
};

} // namespace qobuz
