#pragma once
// "Add Broadcast Channel": a channel name and a stream URL, checked here
// and added to the device's user channels. exec() gives 1 once the device
// took the channel, 0 for "Cancel", the close button or Escape.
#include "widget/abstractdialog.h"

#include <QJsonObject>

class QLineEdit;
class QPushButton;

namespace Dialog {

class DialogEditRadio : public AbstractDialog
{
    Q_OBJECT
public:
    explicit DialogEditRadio(QWidget *parent = nullptr);

    // The stream URLs the device is given: http or https in lower case,
    // a host, then an optional port, path, query and fragment.
    static bool isChannelUrl(const QString &p_url);

    QLineEdit *nameField() const { return le_name; }
    QLineEdit *urlField() const { return le_url; }

public slots:
    void slot_clickedSave();
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);

private:
    bool checkInput();
    void requestAddChannel();
    void setResultAddChannel(const QJsonObject &p_jsonObject);
    QLabel *createFieldLabel(const QString &p_text);

    QLineEdit *le_name = nullptr;
    QLineEdit *le_url = nullptr;
    QPushButton *btn_confirm = nullptr;
};

} // namespace Dialog
