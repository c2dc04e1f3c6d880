#pragma once
// The DV237's inputs and outputs: seven external inputs, the USB DAC and
// HDMI outputs, five digital and four analog internal outputs.
#include "setting/abstractinputoutputlayout.h"

class QBoxLayout;
class QGridLayout;
class QLayout;

class InputOutputLayout237 : public AbstractInputOutputLayout {
public:
    void build(const QString &p_deviceType) override;
    void drawInput(int p_funcMode) override;
    void drawOutput(int p_outputMode) override;
    void drawInternal(const InputOutputModeState &p_state) override;
    void drawInternalFlags(const QString &p_internalMode);
    Grid fitWidth(int p_width) override;
    // The width the 910 px boxes and the outputs side by side need.
    static const int wideBoxWidth = 943;

private:
    void buildInputs(const QString &p_deviceType);
    QLayout *buildOutputColumn(const QString &p_box, int p_settingNo, const QString &p_settingName, int p_btnNo);
    QWidget *buildInternalBox();
    QWidget *buildAnalogBox();

    void placeAnalogButtons(bool p_flagOneRow);

    QBoxLayout *firstRow = nullptr;
    QBoxLayout *outputPair = nullptr;
    QBoxLayout *internalColumn = nullptr;
    QBoxLayout *secondRow = nullptr;
    QBoxLayout *localRow = nullptr;
    QList<QBoxLayout *> lineRows;
    QGridLayout *analogGrid = nullptr;
};
