#pragma once
// The input/output settings of the DV237 and DV468: inputs, output mode and internal outputs.
#include <QJsonObject>
#include <QWidget>

class SettingInputOutput : public QWidget
{
    Q_OBJECT
public:
    explicit SettingInputOutput(QWidget *parent = nullptr);
    void requestInputOutputMode();
};
