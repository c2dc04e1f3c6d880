#pragma once
// The small floating volume slider above the now-playing bar: asks the
// device for its volume each time it is shown and sets it on every change.
#include "core/httpresult.h"
#include "home/volumebox.h"

#include <QJsonObject>
#include <QSet>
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
    void responseVolume(const HttpResult &p_result, int p_sentValue, quint64 p_serial);
    // The device's value from the answer to request p_serial, unless a
    // later request's answer gave one already.
    void noteDeviceVolume(int p_value, quint64 p_serial);
    // Shows the device's value once no request after p_serial waits: until
    // then the slider keeps the user's newest value, and the last answer
    // settles it.
    void settle(quint64 p_serial);

    VolumeBox::Parts volume; // value label, slider, plus and minus
    // The volume the device last reported or took, by the order of the
    // requests; -1 while unknown. A set that failed goes back to it.
    int deviceVolume = -1;
    quint64 deviceVolumeSerial = 0; // the request it came from
    quint64 lastSerial = 0;         // of the newest request sent
    QSet<quint64> waiting;          // requests not answered yet
};
