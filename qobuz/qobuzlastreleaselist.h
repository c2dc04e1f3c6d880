#pragma once
// The latest release of a Qobuz artist, as one album tile.
#include "qobuz/qobuzalbumlistall.h"

namespace qobuz {

class QobuzLastReleaseList : public QobuzAlbumListAll {
    Q_OBJECT
public:
    explicit QobuzLastReleaseList(QWidget *parent = nullptr);

protected:
    QString readData(const QJsonObject &p_data, QString &p_title) override;
    void requestPage(ProcCommon *p_proc, int p_offset) override;
    // One album, the latest.
    bool isSingleReply() const override { return true; }
};

} // namespace qobuz
