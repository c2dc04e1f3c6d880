#pragma once
// The play-queue panel's view of TIDAL, Bugs and Qobuz: their record
// conversions and play-on-device classes, registered by the shell.
#include "playback/abstractqueueservices.h"

class QueueServices : public AbstractQueueServices {
public:
    // Registers one instance with the panel's layer.
    static void install();

    RowText rowText(Service p_service, const QJsonObject &p_entry) const override;
    QObject *playAt(Service p_service, int p_position, const QJsonObject &p_item, QWidget *p_parent) override;
    QObject *deleteItems(Service p_service, int p_totalCnt, const QJsonArray &p_positions, const QJsonArray &p_items,
                         QWidget *p_parent) override;
};
