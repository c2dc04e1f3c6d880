#pragma once
// Section of main-menu code 9: TIDAL. The router of the TIDAL pages (see
// AbstractServiceMain); a section opened without a TIDAL login first asks
// the device for the session it may hold.
#include "service/abstractservicemain.h"
#include "tidal/lirksessioninfo_fortidal.h"

namespace tidal {

class TidalMain : public AbstractServiceMain
{
    Q_OBJECT
public:
    explicit TidalMain(QWidget *parent = nullptr);

public slots:
    void slot_completeReq_get_session_info(tidal::LirkSessionInfo_forTidal sessionInfo);

protected:
    bool isServiceLogined() const override;
    void enteredWithLogin() override;
    QJsonObject menuTitle() const override;
    QJsonArray menuTabs() const override;
};
} // namespace tidal
