#pragma once
// Every Qobuz artist found for a search word, paged by 30.
#include "qobuz/qobuzartistlistall.h"

namespace qobuz {

class QobuzSearchArtistAll : public QobuzArtistListAll {
    Q_OBJECT
public:
    explicit QobuzSearchArtistAll(QWidget *parent = nullptr);

protected:
    QString readData(const QJsonObject &p_data, QString &p_title) override;
    void requestPage(ProcCommon *p_proc, int p_offset) override;
};

} // namespace qobuz
