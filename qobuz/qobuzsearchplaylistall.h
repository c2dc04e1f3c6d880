#pragma once
// Every Qobuz playlist found for a search word, paged by 30.
#include "qobuz/qobuzplaylistall.h"

namespace qobuz {

class QobuzSearchPlaylistAll : public QobuzPlaylistAll {
    Q_OBJECT
public:
    explicit QobuzSearchPlaylistAll(QWidget *parent = nullptr);

protected:
    QString readData(const QJsonObject &p_data, QString &p_title) override;
    void requestPage(ProcCommon *p_proc, int p_offset) override;
};

} // namespace qobuz
