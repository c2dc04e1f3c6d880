#pragma once
// The result page of a LirkTube video search: a flowing grid of small
// video tiles from the maker's search service, the next page loaded when
// the wheel turns down at the end. A new search makes every reply of the
// earlier one stale.
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QWidget>

struct HttpResult;
class FlowLayout;
class QScrollArea;

class LirkTube_Search : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTube_Search(QWidget *parent = nullptr);

    void setSearchText(QString p_text);

    // A result of the service as the tiles take it (the crawler's form).
    static QJsonObject trackOf(const QJsonObject &p_result);
    // "m:ss", "h:mm:ss", "0:ss"; empty for 0 or less.
    static QString durationText(int p_seconds);

    int tileCount() const;
    QList<QWidget *> tiles() const;
    bool isShowingNoResults() const;

signals:
    void signal_changedMenuName(QString p_menuName);

protected:
    void wheelEvent(QWheelEvent *p_event) override;

private:
    void setUIControl();
    void keepTokens(const QJsonObject &p_reply);
    void addTiles(const QJsonObject &p_reply);
    void applyFirstPage(const HttpResult &p_result);
    void applyNextPage(const HttpResult &p_result);
    void showResultsOrNone();

    const int HTTP_MORE = 98;
    const int HTTP_SEARCH = 99;

    QString searchText;
    QString nextPageUrl;
    QString nextPageId;
    bool flagLoading = false;
    StaleReplyGuard searchGuard;

    QScrollArea *scrollArea = nullptr;
    QWidget *widget_noResults = nullptr;
    FlowLayout *fl_tiles = nullptr;
};
