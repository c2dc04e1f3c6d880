#pragma once
// The DV237's inputs and outputs: seven external inputs, the USB DAC and
// HDMI outputs, five digital and four analog internal outputs.
#include "setting/abstractinputoutputlayout.h"

class QBoxLayout;
class QLayout;

class InputOutputLayout237 : public AbstractInputOutputLayout {
public:
    void build(const QString &p_deviceType) override;
    void drawInput(int p_funcMode) override;
    void drawOutput(int p_outputMode) override;
    void drawInternal(const InputOutputModeState &p_state) override;
    void drawInternalFlags(const QString &p_internalMode);

private:
    void buildInputs(const QString &p_deviceType);
    QLayout *buildOutputColumn(const QString &p_box, int p_settingNo, const QString &p_settingName, int p_btnNo);
    QWidget *buildInternalBox();
    QWidget *buildAnalogBox();
};
