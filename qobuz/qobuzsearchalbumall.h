#pragma once
// Every Qobuz album found for a search word, paged by 30.
#include "qobuz/qobuzalbumlistall.h"

namespace qobuz {

class QobuzSearchAlbumAll : public QobuzAlbumListAll {
    Q_OBJECT
public:
    explicit QobuzSearchAlbumAll(QWidget *parent = nullptr);

protected:
    QString readData(const QJsonObject &p_data, QString &p_title) override;
    void requestPage(ProcCommon *p_proc, int p_offset) override;
};

} // namespace qobuz
