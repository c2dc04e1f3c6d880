#pragma once
// Section of main-menu code 10: Bugs. The router of the Bugs pages: each
// page code has one page, made on its first visit and kept; every visit
// hands the page its data, then activates it. The pages gate themselves on
// the Bugs login. At construction the section asks the device for the Bugs
// session it holds and takes it over.
#include "bugs/lirksessioninfo_forbugs.h"
#include "core/abstractmaincontent.h"
#include "service/sectionpages.h"

#include <QMutex>

namespace bugs {

class AbstractBugsSubWidget;

class BugsMain : public AbstractMainContent
{
    Q_OBJECT
public:
    explicit BugsMain(QWidget *parent = nullptr);

    void search(QString text) override;

public slots:
    void slot_clickedMoveSubPage(const QJsonObject &p_jsonData);
    void slot_completeReq_get_session_info(bugs::LirkSessionInfo_forBugs sessionInfo);

protected:
    void movePageOnly(QString pageCode, QJsonObject p_data) override;

    // The page of a code, made on first use; null for an unknown code.
    AbstractBugsSubWidget *pageOf(const QString &p_pageCode);

private:
    QMutex mutex;
    tidal::SectionPages pages;
};
} // namespace bugs
