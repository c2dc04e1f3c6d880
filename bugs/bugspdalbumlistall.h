#pragma once
// The music-PD albums of a sort and of the tags asked for (a tag of the
// theme chooser), 30 a request, as a grid.
#include "bugs/abstractbugspdalbumlistall.h"

namespace bugs {

class BugsPDAlbumListAll : public AbstractBugsPDAlbumListAll {
    Q_OBJECT
public:
    explicit BugsPDAlbumListAll(QWidget *parent = nullptr);

    // {"sortOpt", "tag_ids", "mainTitle"}: the title shows at once.
    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage_bugs() override;

protected:
    void sendPage(ProcBugsAPI *p_client, int p_page) override;

private:
    QString sortOpt;
    QString tag_ids;
    QString mainTitle;
};

} // namespace bugs
