#pragma once
// What both analog output dialogs share: the record read and written with
// output mode 1, the pre-out level and resampling lists, and the gain rows
// whose notice opens from a question icon.
#include "login/abstractoutputsettingdialog.h"

namespace Dialog {

class AbstractAnalogOutputDialog : public AbstractOutputSettingDialog
{
    Q_OBJECT
protected:
    AbstractAnalogOutputDialog(QWidget *parent, int p_height, const QString &p_title,
                               const QHash<QString, SetBranch> &p_branches);

    // A list row between two lines: the label on the left, the box on the right.
    QComboBox *addPreoutRow(const QString &p_label, int p_rowHeight);
    QComboBox *addPcmRow(int p_rowHeight);
    // Gain row p_row: name, question icon, then minus, value and plus at the right.
    void addTipGainRow(int p_row, const QString &p_name, const QString &p_key, const QString &p_noticeTitle,
                       const QString &p_noticeText, int p_rowHeight);
    void addCodecTrimRow(int p_rowHeight);

private:
    QComboBox *addLinedListRow(const QString &p_label, int p_labelWidth, QComboBox *p_box, int p_rowHeight);
};

} // namespace Dialog
