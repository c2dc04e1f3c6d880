#pragma once
// Keeps a volume box (the remote panel's, the volume control's) to what the
// device took: it asks the device for its volume, sends each change of the
// user's, and shows the answers in request order (DeviceValueAnswers). A change
// the device did not take goes back to the device's value; a value it does
// not know shows as unknown, and is read again once the device answers (a
// reading that failed, a set that went unanswered). Another device chosen
// drops the answers of the one before and asks the new one.
#include "core/httpresult.h"
#include "core/devicevalueanswers.h"

#include <QObject>

#include <functional>

class DeviceReadBack;
class QLabel;
class QWidget;

class VolumeBoxSync : public QObject {
    Q_OBJECT
public:
    // Shows the device's volume p_value (-1: unknown) with the slider at
    // p_position, without sending it back.
    using Show = std::function<void(int p_value, int p_position)>;

    VolumeBoxSync(QWidget *p_owner, QLabel *p_valueLabel, int p_getId, int p_setId, Show p_show);

    // Asks the device's volume; nothing without a device.
    void read();
    // The user moved the slider to p_value: shown at once, sent to the device.
    void set(int p_value);

private:
    void request(int p_id, const QJsonObject &p_body);
    void answered(const HttpResult &p_result, quint64 p_serial);
    void slot_deviceConnected();

    QWidget *owner;
    QLabel *lb_value;
    int getId;
    int setId;
    Show show;
    DeviceValueAnswers answers{QStringLiteral("volumeValue")};
    DeviceReadBack *readBack;
    QString deviceIP;  // the device the requests went to
    int position = 0;  // where the slider stood at the device's last known value
};
