#pragma once
// The device's screen brightness (0 to 15): read on every visit, written at
// each change of the slider. It shows what the device took: a change held
// back or refused goes back to the device's value, and a value it has not
// told (no reading yet, a reading that failed, a set that went unanswered)
// shows as unknown and is read again once the device answers.
#include "core/devicevalueanswers.h"
#include "core/httpresult.h"

#include <QJsonObject>
#include <QWidget>

class DeviceReadBack;
class QLabel;
class QSlider;

class SettingDisplay : public QWidget
{
    Q_OBJECT
public:
    explicit SettingDisplay(QWidget *parent = nullptr);

    void requestDisplayValue();

    // Tests.
    QSlider *slider() const { return slider_vol; }
    QString valueText() const;

public slots:
    void setTextVolumn(int p_value);

private:
    void setUIControl();
    QWidget *createSliderColumn();
    void sendDisplay(int p_id, const QString &p_endpoint, QJsonObject p_json);
    void responseDisplay(const HttpResult &p_result, quint64 p_serial);
    // The device's value, or the unknown look with the slider where the
    // device's last value put it; p_flagSendBack: through the slider's
    // ordinary setter, as a reading is shown.
    void showDeviceValue(bool p_flagSendBack);

    QLabel *lb_value = nullptr;
    QSlider *slider_vol = nullptr;
    DeviceValueAnswers answers{QStringLiteral("brightness")};
    DeviceReadBack *readBack = nullptr;
    int position = 0; // the slider's place at the device's last known value
};
