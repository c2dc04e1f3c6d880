#pragma once
// The playlists of one explore category: each group of the cloud's answer
// is a section with one row of videos and a "View All" for its playlist.
// Three groups show at first and three more at each downward wheel turn
// at the end of the page. Another category starts over; a reply for an
// earlier one is dropped.
#include "core/stalereplyguard.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QWidget>

struct HttpResult;
class LirkTubeMenuSection;
class QScrollArea;
class QVBoxLayout;

class LirkTube_ViewAllDetail : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTube_ViewAllDetail(QWidget *parent = nullptr);

    // The category {"menu_id", "nm", "type"} of a category button.
    void setData(QJsonObject p_jsonData);

    QList<LirkTubeMenuSection *> sections() const;

signals:
    void signal_clickedViewAll(QJsonObject p_jsonObject);

protected:
    void wheelEvent(QWheelEvent *p_event) override;

private slots:
    void slot_clickedViewAll();

private:
    void applyDetail(const HttpResult &p_result);
    // Shows the next p_count entries not handled yet.
    void showNext(int p_count);
    void addSection(const QString &p_name, const QJsonArray &p_playlists);

    const int HTTP_DETAIL = 99;

    // The category shown; after a failed load none, so it can be asked again.
    bool flagHasCategory = false;
    QString type;
    QString name;
    int menuId = -1;
    QJsonArray entries;
    int handledEntries = 0;
    bool flagBuilding = false;
    StaleReplyGuard detailGuard;
    QScrollArea *scrollArea = nullptr;
    QVBoxLayout *vl_sections = nullptr;
};
