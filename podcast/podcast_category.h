#pragma once
// The "CATEGORY" tab: one wide button per genre of the stored country; a
// click asks the router for that genre's channels. It loads while it holds
// no button (or when forced).
#include "core/stalereplyguard.h"

#include <QJsonObject>
#include <QWidget>

class FlowLayout;

class Podcast_Category : public QWidget
{
    Q_OBJECT
public:
    explicit Podcast_Category(QWidget *parent = nullptr);

    void requestData(bool force);
    int buttonCount() const;

signals:
    void signal_reqSubPage(QJsonObject p_jsonObject);

public slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private slots:
    void slot_clickedItem();

private:
    void appendGenre(int p_genreID, const QString &p_name);

    const int HTTP_GENRES = 99;

    FlowLayout *flowLayout = nullptr;
    StaleReplyGuard guard;
    bool flagRequesting = false;
};
