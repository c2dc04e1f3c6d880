#pragma once
// The tracks of other releases that credit a Qobuz artist, paged by 30.
#include "qobuz/qobuztrackslistall.h"

namespace qobuz {

class QobuzAppearsonListAll : public QobuzTracksListAll {
    Q_OBJECT
public:
    explicit QobuzAppearsonListAll(QWidget *parent = nullptr);

protected:
    QString readData(const QJsonObject &p_data, QString &p_title) override;
    void requestPage(ProcCommon *p_proc, int p_offset) override;
};

} // namespace qobuz
