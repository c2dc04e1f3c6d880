/*
 * Adds the analog rows to the frame that the base class supplies. The constructor only describes
 * the requests and builds that frame; a derived dialog then adds its rows in the order they should
 * appear and calls finishFrame() last, because that call measures the rows and asks the device for
 * its values. Each row gets its control from createListBox() or createGain(), which tie it to a
 * record key, so nothing here reads or writes the record itself.
 */
#include "login/abstractanalogoutputdialog.h"

#include "widget/remotebtnitem.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace Dialog {

namespace {

// These ids come back with the replies; slot_responseHttp() tells a reading from a set answer by
// them, so they must differ.
const int kAnalogGetId = 158;
const int kAnalogSetId = 159;

// The id selector keeps the two lines on the row itself; a rule without it would also draw them
// around the label, box and buttons inside. The widget takes over p_row and has no parent until
// the caller adds it to the rows.
QWidget *linedRow(int p_rowHeight, QHBoxLayout *p_row)
{
    auto *widget = new QWidget;
    widget->setObjectName(QStringLiteral("widget_mqagain"));
    widget->setStyleSheet(QStringLiteral("#widget_mqagain { border-top:1px solid #707070;border-bottom:1px solid #707070; }"));
    widget->setFixedHeight(p_rowHeight);
    widget->setLayout(p_row);
    return widget;
}

QLabel *rowLabel(const QString &p_text, int p_minimumWidth)
{
    auto *label = new QLabel(p_text);
    // At least as wide as laid out, wider where a translation needs it.
    label->setMinimumWidth(p_minimumWidth);
    label->setStyleSheet(QStringLiteral("font-size:18px;color:#E5E5E4;"));
    return label;
}

} // namespace

AbstractAnalogOutputDialog::AbstractAnalogOutputDialog(QWidget *parent, int p_height, const QString &p_title,
                                                       const QHash<QString, SetBranch> &p_branches)
    : AbstractOutputSettingDialog(parent, p_height)
{
    Requests analog;
    analog.getId = kAnalogGetId;
    analog.setId = kAnalogSetId;
    analog.outputMode = 1;
    // Joins the common keys in recordKeys(), so this flag is kept from the reading and goes back
    // with Apply.
    analog.passThroughKey = QStringLiteral("isOptPassThrough");
    analog.showToast = tr("The current OUTPUT setting information is displayed on the screen.");
    buildFrame(p_title, analog, p_branches);
}

QComboBox *AbstractAnalogOutputDialog::addLinedListRow(const QString &p_label, int p_labelWidth, QComboBox *p_box,
                                                       int p_rowHeight)
{
    p_box->setFixedSize(300, 35);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(30, 0, 20, 0);
    row->setSpacing(10);
    // The label takes the stretch, which pushes the box to the right edge and leaves a longer
    // translation room to grow.
    row->addWidget(rowLabel(p_label, p_labelWidth), 1);
    row->addWidget(p_box, 0, Qt::AlignRight | Qt::AlignVCenter);
    rowsLayout()->addWidget(linedRow(p_rowHeight, row));
    return p_box;
}

// Entry i carries i - 1: " OFF" stores -1, " 100 mv" stores 0 and " 200 mv", the entry at index 3,
// stores 2. Inserting or moving an entry shifts the values of those after it.
QComboBox *AbstractAnalogOutputDialog::addPreoutRow(const QString &p_label, int p_rowHeight)
{
    // The device counts from -1 (off).
    QComboBox *box = createListBox({tr(" OFF"), tr(" 100 mv"), tr(" 150 mv"), tr(" 200 mv"), tr(" 300 mv"),
                                    tr(" 500 mv"), tr(" 1000 mv"), tr(" 2000 mv")},
                                   QStringLiteral("preoutLevelInfo"), QStringLiteral("comboBox_outputMsb"), -1);
    return addLinedListRow(p_label, 200, box, p_rowHeight);
}

// Counts from 0, so " Original" stores 0 and " 96 Khz" stores 4.
QComboBox *AbstractAnalogOutputDialog::addPcmRow(int p_rowHeight)
{
    QComboBox *box = createListBox({tr(" Original"), tr(" 44.1 Khz"), tr(" 48 Khz"), tr(" 88.2 Khz"), tr(" 96 Khz"),
                                    tr(" 176.4 Khz"), tr(" 192 Khz")},
                                   QStringLiteral("samplingRate"), QStringLiteral("comboBox_outputLsb"));
    return addLinedListRow(tr("PCM Resampling Frequency"), 270, box, p_rowHeight);
}

void AbstractAnalogOutputDialog::addTipGainRow(int p_row, const QString &p_name, const QString &p_key,
                                               const QString &p_noticeTitle, const QString &p_noticeText,
                                               int p_rowHeight)
{
    auto *name = new QPushButton(p_name);
    name->setMinimumWidth(200);
    // Two pixels less than the row, for the line above and the line below: a row of 70 gives a
    // name of 68.
    name->setFixedHeight(p_rowHeight - 2);
    name->setFlat(true);
    name->setStyleSheet(QStringLiteral("text-align:left;font-size:18px;color:#E5E5E4;background-color:transparent;border:0px;"));
    // Numbers the step buttons in pairs: row 0 gets 0 for plus and 1 for minus, row 1 gets 2 and
    // 3.
    const GainParts parts = createGain(p_key, 2 * p_row, 2 * p_row + 1);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(33, 0, 30, 0);
    row->setSpacing(0);
    row->addWidget(name);
    row->addSpacing(5);
    row->addWidget(createNoticeIcon(p_noticeTitle, p_noticeText), 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addWidget(parts.minus, 0, Qt::AlignVCenter);
    row->addSpacing(10);
    row->addWidget(parts.label, 0, Qt::AlignVCenter);
    row->addSpacing(10);
    row->addWidget(parts.plus, 0, Qt::AlignVCenter);
    rowsLayout()->addWidget(linedRow(p_rowHeight, row));
}

// Takes row 0 and with it the button numbers 0 and 1, so a further gain row in the same dialog
// should start at row 1.
void AbstractAnalogOutputDialog::addCodecTrimRow(int p_rowHeight)
{
    addTipGainRow(0, tr("CodecTrim Setting"), QStringLiteral("codecTrim"), tr("CodecTrim Setting Notice!!!"),
                  tr("This is used to improve clipping. \n\n If the sound level of a digital sound source is encoded "
                     "higher than normal and produced, clipping (distortion) occurs when this sound source is played. "
                     "\n\n This is a unique function of DV468 that maintains the output level without distortion by "
                     "compensating by lowering the input level as much as the codec trim and raising the output level."),
                  p_rowHeight);
}

} // namespace Dialog
