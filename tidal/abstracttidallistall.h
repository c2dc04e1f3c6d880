#pragma once
// What the TIDAL view-all pages of albums, artists and playlists share: the
// page data {"pathTitle", "api_subPath"}, the title, one flow of tiles and
// the paging of the path, 30 items a page, one page at a time, the next
// one on each downward wheel step. A new path restarts the list and drops
// the pages the previous path still sends; the same path keeps the list.
#include "tidal/abstracttidalsubwidget.h"

class FlowLayout;
class QLabel;

namespace tidal {

class AbstractTidalListAll : public AbstractTidalSubWidget {
    Q_OBJECT
public:
    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

protected:
    AbstractTidalListAll(const QString &p_firstTitle, QWidget *parent);

    void proc_wheelEvent_down() override;
    void request_nextPage();

    // A page of p_pageCount items has arrived: the next one may be asked
    // for unless it was the last. An empty page is a failed one (the client
    // ends a failed page so): the same list opened again loads anew. False,
    // and nothing noted, for a page of a path no longer shown.
    bool notePageArrived(bool p_lastPage, int p_pageCount = -1);
    void setTitleText(const QString &p_title);
    FlowLayout *flowLayout() const { return flowLayout_items; }

    // The member's request on p_proc, its completion connected to its result slot.
    virtual void requestPage(ProcCommon *p_proc, const QString &p_path, int p_limit, int p_offset) = 0;
    virtual int countHeld() const = 0;
    virtual void clearHeld() = 0;

    bool flagReqMore = false;
    bool flag_lastPage = false;
    bool flagFailedPage = false;
    QString api_subPath;

private:
    QLabel *label_title = nullptr;
    FlowLayout *flowLayout_items = nullptr;
};

} // namespace tidal
