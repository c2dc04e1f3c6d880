/*
 * Loads the tracks behind one API sub-path page by page. The navigation data is only stored when
 * it arrives; the load starts on activation, after the login gate, and each page's reply goes to a
 * slot inherited from the base class.
 */
#include "bugs/bugstrackslistall.h"

#include "bugs/convertdata.h"
#include "bugs/procbugsapi.h"

#include <QVBoxLayout>

namespace bugs {

BugsTracksListAll::BugsTracksListAll(QWidget *parent)
    : AbstractBugsTrackListAll(tr("Track list"), 1, parent)
{
    box_contents->setContentsMargins(0, 0, 0, 0);
}

void BugsTracksListAll::setJsonObject_forData(const QJsonObject &p_jsonObj)
{
    const PageInfo_TrackAllView info = ConvertData::convertData_pageInfo_trackAllView(p_jsonObj);
    api_subPath = info.api_subPath;
    pathTitle = info.pathTitle;
}

void BugsTracksListAll::setActivePage_bugs()
{
    if (passLoginGate())
        reloadList(pathTitle);
}

void BugsTracksListAll::sendPage(ProcBugsAPI *p_client, int p_page)
{
    // Connected before the request is sent, so the reply always finds its receiver.
    connect(p_client, &ProcBugsAPI::completeReq_list_tracks, this, &BugsTracksListAll::slot_applyResult_tracks);
    p_client->request_getList_tracks(api_subPath, PAGE_SIZE, p_page);
}

} // namespace bugs
