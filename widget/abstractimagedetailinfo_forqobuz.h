#pragma once
// Base of the Qobuz playlist header: a wide 384 by 186 cover.
#include "widget/abstractdetailheader.h"

class AbstractImageDetailInfo_forQobuz : public AbstractDetailHeader
{
    Q_OBJECT
public:
    enum BtnClickMode { AddCollection = 1, Favorite_toAdd, Favorite_toDelete, More, PlayAll, PlayShuffle };
    Q_ENUM(BtnClickMode)

    explicit AbstractImageDetailInfo_forQobuz(QWidget *parent = nullptr);

    // Empty: the default cover; anything else is downloaded.
    void setImage(const QString &p_url);
    // As setImage, but "qobuz_playlist" shows the service's playlist picture
    // and a narrow picture is stretched to the full cover.
    void setPlaylistImage(const QString &p_url);

signals:
    void signal_clicked(AbstractImageDetailInfo_forQobuz::BtnClickMode p_mode);

protected:
    void emitClicked(int p_mode) override { emit signal_clicked(BtnClickMode(p_mode)); }
    QPixmap scaleDownloaded(const QPixmap &p_image) const override;

private:
    bool flagPlaylistImage = false;
};
