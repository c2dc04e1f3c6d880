#pragma once
// What the paged Qobuz lists share (view-all and search results): the
// title, one flow of tiles or one list of rows, one page at a time, the
// next one on each downward wheel step until the last. Data whose compared
// values differ restarts the list at its next showing and drops the pages
// the earlier list still sends; the same data keeps the list.
#include "qobuz/abstractqobuzsubwidget.h"

class FlowLayout;
class QLabel;

namespace qobuz {

// The page of every search result list.
constexpr int QobuzSearchPageSize = 30;

class AbstractQobuzListAll : public AbstractQobuzSubWidget {
    Q_OBJECT
public:
    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage() override;

protected:
    AbstractQobuzListAll(const QString &p_firstTitle, QWidget *parent);

    void proc_wheelEvent_down() override;
    void request_nextPage();
    // A page has arrived; false, and nothing noted, for a page of an
    // earlier list.
    bool notePageArrived(bool p_lastPage);
    void setTitleText(const QString &p_title);
    FlowLayout *flowLayout();

    // Keeps what the list asks by and answers the values it is compared by;
    // p_title gets the title to show.
    virtual QString readData(const QJsonObject &p_data, QString &p_title) = 0;
    // The request of the page from p_offset on p_proc, its completion connected.
    virtual void requestPage(ProcCommon *p_proc, int p_offset) = 0;
    virtual int countHeld() const = 0;
    // Empties the records and what shows them.
    virtual void clearHeld() = 0;

    // For the search result lists: keeps "search_word" and answers it;
    // p_title gets "'<word>' " with p_titleWord, " - " and p_kind.
    QString readSearchWord(const QJsonObject &p_data, QString &p_title, const QString &p_titleWord,
                           const QString &p_kind);
    QString searchWord;

    bool flagReqMore = false;
    bool flag_lastPage = false;

private:
    QString dataKey;
    bool flagHasData = false;
    QLabel *label_title = nullptr;
    FlowLayout *flowLayout_items = nullptr;
};

} // namespace qobuz
