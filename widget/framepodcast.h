#pragma once
// A podcast channel of the podcast pages: its artwork and names; a click
// opens the channel page, the cover has no hover buttons.
#include "widget/framewidget.h"

class Data_PC_Channel;

class FramePodcast : public FrameWidget
{
    Q_OBJECT
public:
    explicit FramePodcast(QWidget *parent = nullptr);

    void setData(const QJsonObject &p_json) override;
    void setHover() override;
    Data_PC_Channel *getData() const { return data; }

protected:
    void setInit() override;
    void setUIControl() override;
    QJsonObject getDataForPopup() override { return QJsonObject(); }
    QString pageCode() const override { return QStringLiteral("PC_SUB_CHANNEL"); }
    void paintFirstTime() override;

protected slots:
    void slot_clickedHover(QString p_code) override;
    void slot_clickedItem() override;

private:
    Data_PC_Channel *data = nullptr;
    ImageLabel *lb_img = nullptr;
    QLabel *lb_title = nullptr;
    QLabel *lb_artist = nullptr;
};
