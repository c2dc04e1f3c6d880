#pragma once
// Base of the Bugs pages that list everything of one kind, 30 items a
// request: page number = items held / 30 + 1, one request at a time, none
// after the last page, the next page on a downward wheel step. Only the
// reply of the request the page waits for is taken: a reply of an earlier
// word, item or reload is dropped.
#include "bugs/abstractbugssubwidget.h"

#include <QPointer>

class FlowLayout;
class QLabel;

namespace bugs {

class AbstractBugsListAll : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    static const int PAGE_SIZE = 30;

    AbstractBugsListAll(MainUIType p_uiType, const QString &p_title, int p_section, QWidget *parent = nullptr);

    // Asks for the next page, unless one is on its way or the last came.
    void request_more();
    bool isLoading() const { return flagReqMore; }
    bool isLastPage() const { return flagLastPage; }

    // {"search_word"}: the search pages' data.
    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;

protected:
    // Items held, to count the next page from.
    virtual int heldCount() const = 0;
    // Sends page p_page (from 1) of the page's list on p_client.
    virtual void sendPage(ProcBugsAPI *p_client, int p_page) = 0;
    // Empties the records and what shows them.
    virtual void clearList() = 0;

    // The title, an empty list and no flags, then the first page.
    void reloadList(const QString &p_title);
    // The search pages: "'<word>' <title>" after the login gate.
    void activateSearchList(const QString &p_titleText);
    // True for the reply the page waits for; it ends the loading and keeps
    // the last-page flag.
    bool takeReply(QObject *p_sender, bool p_flagLastPage);

    void proc_wheelEvent_down() override;

    // A flow grid of tiles (0 across, 20 down) in the content box.
    FlowLayout *addTileGrid();

    QLabel *label_mainTitle = nullptr;
    QString search_word;
    const int section;

private:
    bool flagReqMore = false;
    bool flagLastPage = false;
    QPointer<ProcBugsAPI> pageClient;
};

} // namespace bugs
