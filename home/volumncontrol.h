#pragma once
// The small floating volume slider above the now-playing bar: asks the
// device for its volume each time it is shown and sets it on every change,
// showing what the device took (VolumeBoxSync).
#include "home/volumebox.h"

#include <QJsonObject>
#include <QWidget>

class VolumeBoxSync;

class VolumnControl : public QWidget {
    Q_OBJECT
public:
    explicit VolumnControl(QWidget *parent = nullptr);

signals:
    void clickedVolumnSlide(int pvalue);
    // Escape: the shell closes the panel.
    void signal_escaped();

public slots:
    void setTextVolumn(int p_value);
    void setValueVolumn();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

protected:
    void showEvent(QShowEvent *event) override;

private:
    VolumeBox::Parts volume; // value label, slider, plus and minus
    VolumeBoxSync *sync = nullptr; // its requests and what the device took
};
