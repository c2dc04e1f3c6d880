#pragma once
// The tracks behind one Bugs API sub-path (the "View All" of a home or
// chart section), 30 a request.
#include "bugs/abstractbugstracklistall.h"

namespace bugs {

class BugsTracksListAll : public AbstractBugsTrackListAll {
    Q_OBJECT
public:
    explicit BugsTracksListAll(QWidget *parent = nullptr);

    // {"api_subPath", "pathTitle"}.
    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    // Every activation loads anew.
    void setActivePage_bugs() override;

protected:
    void sendPage(ProcBugsAPI *p_client, int p_page) override;

private:
    QString api_subPath;
    QString pathTitle;
};

} // namespace bugs
