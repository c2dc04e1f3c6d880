#pragma once
// The small floating volume slider above the now-playing bar: asks the
// device for its volume each time it is shown and sets it on every change.
#include "core/httpresult.h"
#include "home/volumeanswers.h"
#include "home/volumebox.h"

#include <QJsonObject>
#include <QWidget>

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
    void requestVolume(int p_id, const QJsonObject &p_body);
    void responseVolume(const HttpResult &p_result, quint64 p_serial);
    // Shows the device's value when p_flagSettled (see VolumeAnswers).
    void showSettled(bool p_flagSettled);

    VolumeBox::Parts volume; // value label, slider, plus and minus
    VolumeAnswers answers;   // what the device last took, by request order
};
