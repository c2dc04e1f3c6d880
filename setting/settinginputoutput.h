#pragma once
// The input/output settings page of the DV237 and the DV468: one picture
// button per input and output, the selected ones drawn gold from what the
// device reports. A press sends a mode command (after a question where the
// change leaves HDMI or USB); the page redraws only from the device's
// replies. The setting buttons open the output dialogs.
#include "core/stalereplyguard.h"
#include "setting/inputoutputmodestate.h"

#include <QJsonObject>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <memory>

class AbstractInputOutputLayout;
class BtnLabel;
class FlowLayout;
class QDialog;
class QPushButton;
class QVBoxLayout;

class SettingInputOutput : public QWidget {
    Q_OBJECT
public:
    explicit SettingInputOutput(QWidget *parent = nullptr);
    ~SettingInputOutput() override;

    // Reads the device's modes ("in.out.mode.get"); called after construction.
    void requestInputOutputMode();

    // State access; the flag arrays hold `count` ints (8 on the DV237, 3 on
    // the DV468), copied only as far as both reach.
    QString get_data() const;
    int get_data(int count, int *flags) const;
    void get_internalData(QString internalMode, int *flags) const;
    void set_data(int outputMode, int count, int *flags);
    void set_data(QString internalMode);
    QString getUsbDacProductName() const { return state.mProductName; }
    void setUsbDacItem(int mProductId, QString mProductName, int mVendorId);
    void setUsbDacProductName(QString mProductName);
    const InputOutputModeState &modeState() const { return state; }

    static int internalModeToMask(const QString &p_internalMode);
    static int toggleInternalMask(int p_patternMask, int p_currentMask);
    static QString internalMaskToMode(int p_mask);

    // The model's buttons by "btnNo" (null when the model has none) and its boxes.
    QPushButton *button(int p_btnNo) const;
    BtnLabel *labelButton(int p_btnNo) const;
    QWidget *box(const QString &p_name) const;
    QWidget *inputFlowWidget() const { return widget_flow; }

    static const int HTTP_MODE_SET = 98;
    static const int HTTP_MODE_GET = 99;

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_responseHttp_usb(int p_id, QJsonObject p_jsonObject);
    void slot_responseHttp_usb_status(int p_id, QJsonObject p_jsonObject);
    void slot_setInput468();
    void slot_setHdmiOutput468();
    void slot_setOptOutput468();
    void slot_setInternalOutput_468_1();
    void slot_setInternalOutput_468_2();
    void slot_setOutputSetting468();
    void slot_setOutputSetting237();
    void slot_setInput237();
    void slot_setInternal237();
    void slot_setOutput237();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    enum class Reply { Modes, Usb, UsbDacSet, UsbStatus };

    void setUIControl();
    void setUIControl237(QString deviceType);
    void setUIControl468(QString deviceType);
    void setUIFrame(const QMargins &p_margins, int p_spacing);
    void connectButtons(const QList<int> &p_btnNos, void (SettingInputOutput::*p_slot)());
    QWidget *createSectionTitle(QString title);

    void setInputData(int funcMode);
    void setOutputData(int outputMode);
    void setInternalData();
    void drawInternalFlags237(QString internalMode);
    bool isModelPage() const;
    void applyCommandReply(const QJsonObject &p_reply);

    // Mode commands (id 98) and the query (id 99).
    void sendRequest(const QString &p_endpoint, const QJsonObject &p_body, int p_id, Reply p_reply);
    void setInput237(int inputNo);
    void setInput468(int inputNo);
    void setOutput237(int outputNo);
    void requestModeSet(QString key, QString value, QString endpoint);
    void setUsbOutputUnused();
    void requestUsbDacSet();
    void setInternalOutput_237(QString togglePattern);
    void setInternalOutput_468(bool p_flagPreamp);
    void setUsbOutput237();
    void setUsbOutput468();
    void setUsbOutput();
    void continueUsbOutput();
    bool askConfirm(QString title, QString text);
    void selectUsbDac();
    void openOutputDialog(QDialog *p_dialog);
    void requestModesAfterFailure();
    int clickedBtnNo() const;
    void toastText(const QString &p_text);

    InputOutputModeState state;
    std::unique_ptr<AbstractInputOutputLayout> layoutModel;
    QString deviceType;
    QVBoxLayout *vl_total = nullptr;
    QWidget *widget_flow = nullptr;
    FlowLayout *flow_input = nullptr;
    QList<QWidget *> sectionTitles;
    // Only the latest "usb.dac.get" goes on to the question.
    StaleReplyGuard usbStatusGuard;
};
