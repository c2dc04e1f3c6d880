#pragma once
// Every Qobuz track found for a search word, paged by 30, as rows.
#include "qobuz/qobuztrackslistall.h"

namespace qobuz {

class QobuzSearchTrackAll : public QobuzTracksListAll {
    Q_OBJECT
public:
    explicit QobuzSearchTrackAll(QWidget *parent = nullptr);

protected:
    QString readData(const QJsonObject &p_data, QString &p_title) override;
    void requestPage(ProcCommon *p_proc, int p_offset) override;
};

} // namespace qobuz
