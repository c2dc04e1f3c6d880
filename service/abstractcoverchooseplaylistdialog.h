#pragma once
// The playlist chooser of a streaming service whose rows fetch their
// covers from the service: each row keeps its JSON and a placeholder
// until its cover has come (TIDAL, Qobuz).
#include "widget/abstractchooseplaylistdialog.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace tidal {

class AbstractCoverChoosePlaylistDialog : public AbstractChoosePlaylistDialog {
    Q_OBJECT
public:
    explicit AbstractCoverChoosePlaylistDialog(QWidget *parent = nullptr);

public slots:
    void slot_thumbnailDownloaded_fotListWidget_playlist();

protected:
    // A row of p_json showing p_placeholder; p_imageUrl is fetched into it
    // when p_flagFetch.
    void appendPlaylistRow(const QJsonObject &p_json, const QString &p_placeholder, const QString &p_imageUrl,
                           bool p_flagFetch);

private:
    QStringList rowImageUrls; // the cover address of every row
};

} // namespace tidal
