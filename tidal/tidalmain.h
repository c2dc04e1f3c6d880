#pragma once
// Section of main-menu code 9: TIDAL. The router of the TIDAL pages: each
// page code has one page, made on its first visit and kept; every visit
// hands the page its data, then activates it. Without a TIDAL login every
// code opens the settings page, which offers the login; a section opened
// without one first asks the device for the session it may hold.
#include "core/abstractmaincontent.h"
#include "tidal/lirksessioninfo_fortidal.h"
#include "widget/sectionpages.h"

#include <QMutex>

namespace tidal {

class AbstractTidalSubWidget;

class TidalMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit TidalMain(QWidget *parent = nullptr);

    void search(QString text) override;

public slots:
    void slot_clickedMoveSubPage(const QJsonObject &p_jsonData);
    void slot_completeReq_get_session_info(tidal::LirkSessionInfo_forTidal sessionInfo);

protected:
    void movePageOnly(QString pageCode, QJsonObject p_data) override;

    // The page of a code, made on first use; null for an unknown code.
    AbstractTidalSubWidget *pageOf(const QString &p_pageCode);

private:
    void moveFirstPage();

    QMutex mutex;
    common::SectionPages<AbstractTidalSubWidget> pages;
};
} // namespace tidal
