#pragma once
// The DV468's inputs and outputs: optical and line inputs, the USB, HDMI
// and optical outputs, the pre-amp and amp outputs.
#include "setting/abstractinputoutputlayout.h"

class QBoxLayout;
class QGridLayout;
class QLayout;

class InputOutputLayout468 : public AbstractInputOutputLayout {
public:
    void build(const QString &p_deviceType) override;
    void drawInput(int p_funcMode) override;
    void drawOutput(int p_outputMode) override;
    void drawInternal(const InputOutputModeState &p_state) override;
    Grid fitWidth(int p_width) override;

    // The page width from which the output boxes lie side by side.
    static const int wideBoxWidth = 990;
    // The amp box's width that holds its five cells in one row.
    static const int ampOneRowWidth = 900;

private:
    void buildInputs(const QString &p_deviceType);
    QWidget *buildOutputBox(const QString &p_box, int p_settingNo, const QString &p_settingName, QWidget *p_output);
    QWidget *buildAmpBox();
    void placeAmpCells(bool p_flagOneRow);

    QBoxLayout *firstRow = nullptr;
    QBoxLayout *outputColumn = nullptr;
    QGridLayout *ampGrid = nullptr;
    QLayout *ampSettingCell = nullptr;
    QList<QLayout *> ampCells;
};
