/*
 * Builds a dialog with a single row of two list boxes, one for "opticalMsb" and one for
 * "opticalLsb". The constructor hands the request numbers and replies to buildFrame, lets
 * setUIControl add the row, and ends with finishFrame. The boxes come from the base class's
 * createListBox, which is given the record key for each.
 */
#include "login/dialogsetting_opt.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Dialog {

// One row needs far less room than the other dialogs, hence a height 300 below the base.
dialogsetting_opt::dialogsetting_opt(QWidget *parent)
    : AbstractOutputSettingDialog(parent, BASE_HEIGHT - 300)
{
    Requests optical;
    optical.getId = 158;
    optical.setId = 159;
    optical.outputMode = 1;
    optical.passThroughKey = QStringLiteral("isOptPassThrough");
    optical.showToast = tr("The current OPT setting information is displayed on the screen.");
    // Apply always closes; only the DV468 tells how it went.
    buildFrame(tr("OPT Setting"), optical,
               {{"DV468", {true, false, true, true, true}}, {"DV237", {false, false, false, true, false}}});
    setUIControl();
    finishFrame();
}

void dialogsetting_opt::setUIControl()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->setAlignment(Qt::AlignTop);
    // Puts a caption and its list box side by side and appends the pair to the row. The 20 on the
    // right of each cell is the gap between pairs, since the row itself has no spacing.
    const auto addCell = [this, row](const QString &p_label, const QStringList &p_entries, const QString &p_key,
                                     const QString &p_objectName) {
        auto *label = new QLabel(p_label);
        label->setFixedSize(39, 70);
        label->setStyleSheet(QStringLiteral("font-size:18px;color:#FFFFFF;"));
        QComboBox *box = createListBox(p_entries, p_key, p_objectName);
        box->setFixedSize(300, 35);
        auto *cell = new QHBoxLayout;
        cell->setContentsMargins(0, 0, 20, 0);
        cell->setSpacing(10);
        cell->setAlignment(Qt::AlignCenter);
        cell->addWidget(label, 0, Qt::AlignCenter);
        cell->addWidget(box, 0, Qt::AlignCenter);
        row->addLayout(cell);
    };
    // Gives nine entries in steps of one, from " 16bit" to " 24bit", so the entry at index 8 is 24
    // bits.
    QStringList widths;
    for (int bits = 16; bits <= 24; ++bits)
        widths << tr(" %1bit").arg(bits);
    addCell(tr("MSB"), widths, "opticalMsb", "comboBox_optMsb");
    addCell(tr("LSB"), {tr(" 32kHz"), tr(" 44.1kHz"), tr(" 48kHz"), tr(" 88.2kHz"), tr(" 96kHz")}, "opticalLsb",
            "comboBox_optLsb");
    rowsLayout()->addLayout(row);
}

} // namespace Dialog
