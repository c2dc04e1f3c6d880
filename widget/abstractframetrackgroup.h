#pragma once
// What the artist, composer and genre tiles share: a group of library
// tracks that is read from the local media database at the first hover or
// click and kept from then on (a group without tracks is read again).
#include "widget/framewidget.h"

#include <QList>

class DataPopup;

class AbstractFrameTrackGroup : public FrameWidget
{
    Q_OBJECT
public:
    struct Look {
        int kind;
        int opType;
        int coverType;
        int textWidth;
        int margins;
        QString titleStyle;
        bool flagSubtitle;
        bool flagCoverNeedsConnection;
        QString pageCode;
    };

    AbstractFrameTrackGroup(const Look &p_look, QWidget *parent = nullptr);

    void setHover() override;
    // The group's tracks as loaded so far (empty before the first use).
    const QList<DataPopup *> &getTracks() const { return tracks; }

protected:
    // The WHERE (and ORDER BY) part of the track query, with its bound values.
    struct Filter {
        QString clause;
        QVector<QVariant> values;
    };
    virtual Filter trackFilter() const = 0;
    virtual QString titleText() const = 0;
    virtual QString subtitleText() const { return QString(); }
    virtual QString albumArt() const = 0;
    // "%1 %2" of a number of tracks and the word for a song.
    static QString songCount(int p_count, const QString &p_word);

    void setInit() override {}
    void setUIControl() override;
    QJsonObject getDataForPopup() override;
    QString pageCode() const override { return look.pageCode; }
    QJsonObject hoverAdditions(const QString &p_code) override;
    void paintFirstTime() override;
    void slot_clickedHover(QString p_code) override;
    void slot_clickedItem() override;

private:
    void loadTracks();

    Look look;
    ImageLabel *lb_img = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_subtitle = nullptr;
    QList<DataPopup *> tracks;
};
