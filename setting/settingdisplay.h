#pragma once
// The device's screen brightness (0 to 15): read on every visit, written at
// each change of the slider.
#include <QJsonObject>
#include <QWidget>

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

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    void setUIControl();
    QWidget *createSliderColumn();
    void sendDisplay(int p_id, const QString &p_endpoint, QJsonObject p_json);

    QLabel *lb_value = nullptr;
    QSlider *slider_vol = nullptr;
};
