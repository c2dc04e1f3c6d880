#pragma once
// Base of the album, artist, playlist and PD-album headers of the service
// detail pages (300 by 300 cover).
#include "widget/abstractdetailheader.h"

class AbstractImageDetailInfo : public AbstractDetailHeader
{
    Q_OBJECT
public:
    enum BtnClickMode { AddCollection = 1, Favorite_toAdd, Favorite_toDelete, More, PlayAll, PlayShuffle };
    Q_ENUM(BtnClickMode)

    explicit AbstractImageDetailInfo(QWidget *parent = nullptr);

    // Empty: the default cover; "qobuz_artist": the service's artist picture;
    // anything else is downloaded.
    void setImage(const QString &p_url);
    // False shows the rights holder's notice in place of the play buttons.
    void setPossiblePlay(bool p_flagPlayable) { setPossiblePlayRows(p_flagPlayable); }

signals:
    void signal_clicked(AbstractImageDetailInfo::BtnClickMode p_mode);

protected:
    void emitClicked(int p_mode) override { emit signal_clicked(BtnClickMode(p_mode)); }
};
