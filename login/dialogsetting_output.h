#pragma once
// The DV468's analog output settings: DRC, the pre-out level, the volume
// range (minimum and maximum level, with presets), CodecTrim, the MQA
// replay gain and the resampling frequency, read and written with output
// mode 1.
#include "login/abstractanalogoutputdialog.h"

class QRadioButton;
class QSlider;

namespace Dialog {

class dialogsetting_output : public AbstractAnalogOutputDialog
{
    Q_OBJECT
public:
    explicit dialogsetting_output(QWidget *parent = nullptr);

    // The volume presets, as "radioVolSel" numbers them.
    enum VolumePreset { Normal = 1, Low = 2, High = 3, User = 4 };
    int volumePreset() const { return radioVolSel; }

private slots:
    void slot_setTextVolumnMin(int p_value);
    void slot_setTextVolumnMax(int p_value);
    void slot_clickedRadioVolLev();

private:
    void setUIControl();
    void addDrcRow();
    void addVolumeBlock();
    QWidget *createValuePanel();
    QWidget *createSliderRow();
    QWidget *createScaleBox(QSlider *p_slider, const QString &p_scaleImage, int p_imageLeft);
    QWidget *createPresetRow();
    void showOwnControls() override;
    void checkPreset(int p_preset);

    QRadioButton *radioOf(int p_preset) const { return radio_vol.value(p_preset - 1); }

    QList<QRadioButton *> radio_vol; // "Normal", "Low", "High", "User"
    int radioVolSel = Normal;
    QLabel *lb_volumnNumMax = nullptr;
    QLabel *lb_volumnNumMin = nullptr;
    QSlider *slider_vol_Min = nullptr;
    QSlider *slider_vol_Max = nullptr;
};

} // namespace Dialog
