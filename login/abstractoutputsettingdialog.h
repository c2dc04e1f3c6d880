#pragma once
// The frame of the device's output setting dialogs. Each edits one output
// setting record that the device hands out ("output.setting.get") and takes
// back on "Apply" ("output.setting.set"): list boxes, on/off rows and gain
// steppers write into the record, nothing is sent before "Apply". The
// record holds only keys the device sent, so "Apply" (enabled once a good
// reading filled it) gives back exactly what was read, as edited.
#include <QDialog>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>

class DialogConfirm;
class OnOffWidget;
class QComboBox;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RemoteBtnItem;

namespace Dialog {

class AbstractOutputSettingDialog : public QDialog
{
    Q_OBJECT
public:
    static const int DIALOG_WIDTH = 800;
    static const int BASE_HEIGHT = 560;

    // The nineteen keys of a dialog: the eighteen all carry and its pass-through flag.
    static QStringList recordKeys(const QString &p_passThroughKey);

    QJsonObject record() const { return outputRecord; }
    bool isRecordRead() const { return flagRecordRead; }
    QPushButton *applyButton() const { return btn_apply; }
    QComboBox *listBox(int p_btnNo) const { return list_boxes.value(p_btnNo); }
    QLabel *gainLabel(const QString &p_key) const;
    // The row's value in dB and the label text of a value.
    int gainValue(const QString &p_key) const;
    static QString gainText(int p_value);

    // What a set reply does on one device type.
    struct SetBranch {
        bool flagGetHandled = false; // a good get reply fills the record
        bool flagFollowUp = false;   // a good set reads the modes once after
        bool flagToastOk = false;
        bool flagCloseOnOk = false;
        bool flagToastFail = false;
    };
    struct Requests {
        int getId = 0;
        int setId = 0;
        int outputMode = 0;
        QString passThroughKey;
        QString showToast; // told once the record is shown
    };

protected:
    AbstractOutputSettingDialog(QWidget *parent, int p_height);
    // Dialogs that have the frame: the title bar and the body column.
    void buildFrame(const QString &p_title, const Requests &p_requests, const QHash<QString, SetBranch> &p_branches);
    QVBoxLayout *rowsLayout() const { return vl_rows; }
    // Apply and Cancel below the rows, then the reading is asked for.
    void finishFrame();

    QComboBox *addListRow(QVBoxLayout *p_layout, const QString &p_label, const QStringList &p_entries,
                          const QString &p_key, const QString &p_objectName);
    // Entry i stands for the value p_firstValue + i.
    QComboBox *createListBox(const QStringList &p_entries, const QString &p_key, const QString &p_objectName,
                             int p_firstValue = 0);
    // The row, so that a dialog can add to it; the name is p_nameWidth wide.
    QHBoxLayout *addSwitchRow(const QString &p_label, const QString &p_key, const QString &p_noticeTitle,
                              const QString &p_noticeText, int p_nameWidth = 630);
    void addGainRow(const QString &p_name, const QString &p_key, int p_btnNo, const QString &p_noticeTitle,
                    const QString &p_noticeText);
    // The parts of a gain stepper, for a dialog that lays them out itself.
    struct GainParts {
        RemoteBtnItem *plus = nullptr;
        RemoteBtnItem *minus = nullptr;
        QLabel *label = nullptr;
    };
    GainParts createGain(const QString &p_key, int p_plusBtnNo, int p_minusBtnNo);
    // The question icon that opens a notice.
    QPushButton *createNoticeIcon(const QString &p_title, const QString &p_text);
    void prepareNotice(const QString &p_title, const QString &p_text);
    // What a dialog edits outside the frame's own controls.
    void setRecordValue(const QString &p_key, const QJsonValue &p_value) { outputRecord.insert(p_key, p_value); }
    // Controls of the dialog's own, set from the record before the show toast.
    virtual void showOwnControls() {}

    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void slot_responseHttp(int p_id, QJsonObject p_jsonObject);
    void slot_clickedApply();
    void slot_changedIndex(int p_index);
    void slot_modeOnOff();
    void slot_showNotice();

private:
    void fitHeightToBody();
    struct GainRow {
        QString key;
        int value = 0;
        QLabel *label = nullptr;
    };

    void saveRecord(const QJsonObject &p_reply);
    void showRecord();
    void stepGain(const QString &p_key, int p_step);
    void setGain(const QString &p_key, int p_value);
    void sendRequest(const QString &p_endpoint, const QJsonObject &p_body, int p_id);
    void closeWith(int p_result);

    Requests requests;
    QHash<QString, SetBranch> branches;
    QJsonObject outputRecord;
    bool flagRecordRead = false;
    QLabel *lb_title = nullptr;
    QVBoxLayout *vl_rows = nullptr;
    QVBoxLayout *vl_body = nullptr;
    QPushButton *btn_apply = nullptr;
    QList<QComboBox *> list_boxes;
    QHash<QComboBox *, QString> listKeys;
    QList<GainRow> gains;
    OnOffWidget *onOff = nullptr;
    QString switchKey;
    QString switchNoticeTitle;
    QString switchNoticeText;
    QPointer<DialogConfirm> dlgNotice;
};

} // namespace Dialog
