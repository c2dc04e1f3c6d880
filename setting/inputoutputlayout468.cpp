/*
 * Builds the input boxes, three output boxes and the amp box, fits them to the page's width and
 * lights the buttons of the current modes. build comes first, since it creates the layouts and
 * widgets that the other methods use. fitWidth restacks the output boxes and has placeAmpCells
 * move the amp outputs between one row and two. Button 23 is shared: drawOutput clears it and
 * drawInternal lights it, so drawInternal has to run after drawOutput or the optical output goes
 * dark.
 */
#include "setting/inputoutputlayout468.h"

#include "setting/inputoutputmodestate.h"
#include "widget/btnlabel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString tr468(const char *p_text)
{
    return QCoreApplication::translate("SettingInputOutput", p_text);
}

QHBoxLayout *row468(int p_spacing, const QMargins &p_margins)
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(p_margins);
    row->setSpacing(p_spacing);
    return row;
}

QVBoxLayout *ampCell468(QWidget *p_button, int p_spacing, Qt::Alignment p_alignment)
{
    auto *cell = new QVBoxLayout;
    cell->setContentsMargins(0, 10, 0, 10);
    cell->setSpacing(p_spacing);
    cell->addWidget(p_button, 0, p_alignment);
    return cell;
}

} // namespace

void InputOutputLayout468::build(const QString &p_deviceType)
{
    buildInputs(p_deviceType);

    QHBoxLayout *first = row468(15, QMargins(0, 10, 0, 10));
    firstRow = first;
    first->addWidget(buildOutputBox("widget_box_usb", 41, "btn_setting_usb",
                                    addButton(21, tr468("USB"), QSize(140, 170), ":/images/inout_usb_out2.png",
                                              ":/images/inout_usb_out2_gold_selected.png")));
    first->addWidget(buildOutputBox("widget_box_hdmi", 42, "btn_setting_hdmi",
                                    addButton(22, tr468("HDMI"), QSize(140, 120), ":/images/inout_HDMI_ARC_IN.png",
                                              ":/images/inout_HDMI_ARC_IN_gold_selected.png")));
    first->addWidget(buildOutputBox("widget_box_opt_out", 43, "btn_setting_opt",
                                    addButton(23, tr468("OPT OUT"), QSize(140, 120), ":/images/inout_opt.png",
                                              ":/images/inout_opt_gold_selected.png")));
    QHBoxLayout *second = row468(0, QMargins(0, 10, 0, 10));
    second->setAlignment(Qt::AlignCenter);
    second->addWidget(buildAmpBox());

    widget_output = new QWidget;
    outputColumn = new QVBoxLayout(widget_output);
    outputColumn->setContentsMargins(33, 10, 33, 10);
    outputColumn->setSpacing(0);
    outputColumn->addLayout(first);
    outputColumn->addLayout(second);
}

AbstractInputOutputLayout::Grid InputOutputLayout468::fitWidth(int p_width)
{
    // The cards stand on the input boxes' grid: the two 450 px boxes side
    // by side on a wide page, the stacked width below. The output boxes lie
    // side by side from the amp box's full width on, else they stack; the
    // amp box spans the grid, its outputs in two rows where one row does
    // not fit, so a narrow window cuts nothing off.
    Grid grid = stackedGrid(p_width);
    if (p_width >= wideInputWidth) {
        // The pair needs 2 * 450 + 16 = 916 px plus 33. From 933 to 948 px that does not fit and
        // the grid is one box wide, 450 px; from 949 on it is 916.
        const int pairWidth = 2 * inputBoxWidth + inputSpacing;
        grid = centredGrid(p_width, 33 + pairWidth <= p_width ? pairWidth : inputBoxWidth);
    }
    const bool flagWide = p_width >= wideBoxWidth;
    outputColumn->setContentsMargins(grid.left, 10, qMax(0, p_width - grid.left - grid.width), 10);
    firstRow->setDirection(flagWide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Asks for the grid's width, not the page's, because the amp box spans the grid. The height
    // follows the same flag as the cells: two rows take 2 * (120 + 20) + 20 = 300 of the 381 px.
    const bool flagOneRow = grid.width >= ampOneRowWidth;
    box("widget_box_setting_amp12_out")->setFixedSize(grid.width, flagOneRow ? 241 : 381);
    placeAmpCells(flagOneRow);
    return grid;
}

// Used for the first placing and for each later move. Column 0 belongs to the setting button,
// which spans both rows in the narrow form, and the outputs start at column 1.
void InputOutputLayout468::placeAmpCells(bool p_flagOneRow)
{
    const auto place = [this](QLayout *p_cell, int p_row, int p_column, int p_rowSpan, Qt::Alignment p_alignment) {
        // addLayout takes only a layout without a parent, so a cell placed before has to be
        // detached first. On the first call the cell is not in the grid and nothing is removed.
        ampGrid->removeItem(p_cell);
        p_cell->setParent(nullptr);
        ampGrid->addLayout(p_cell, p_row, p_column, p_rowSpan, 1, p_alignment);
    };
    // Aligned cells leave a row free to take the box's height, so the
    // outputs sit in its middle and the setting button at its top.
    place(ampSettingCell, 0, 0, p_flagOneRow ? 1 : 2, Qt::AlignTop);
    // The last output, k = 3, goes to row 0, column 4 in one row, and to row 1, column 2 in two.
    for (int k = 0; k < ampCells.size(); ++k)
        place(ampCells.at(k), p_flagOneRow ? 0 : k / 2, p_flagOneRow ? 1 + k : 1 + k % 2, 1, Qt::AlignVCenter);
    ampGrid->setVerticalSpacing(p_flagOneRow ? 0 : 20);
    ampGrid->setContentsMargins(0, 0, p_flagOneRow ? 50 : 0, 0);
}

void InputOutputLayout468::buildInputs(const QString &p_deviceType)
{
    QWidget *local = addBox("widget_box_local");
    local->setFixedHeight(220);
    auto *localColumn = new QVBoxLayout(local);
    localColumn->setContentsMargins(0, 30, 0, 30);
    localColumn->setSpacing(0);
    localColumn->addWidget(addButton(0, p_deviceType, QSize(330, 150), ":/images/setting/inout_468_in2.png",
                                     ":/images/setting/inout_468_in2_gold_selected.png"),
                           0, Qt::AlignCenter);

    QWidget *line = addBox("widget_box_line");
    line->setFixedHeight(220);
    QHBoxLayout *lineRow = row468(37, QMargins(0, 40, 0, 40));
    lineRow->setAlignment(Qt::AlignCenter);
    // Here the optical input has number 3 and stands before the line inputs 1 and 2; drawInput
    // relies on the numbers, not on the places.
    lineRow->addWidget(addButton(3, tr468("OPT IN"), QSize(100, 120), ":/images/inout_opt.png",
                                 ":/images/inout_opt_gold_selected.png"));
    lineRow->addWidget(addButton(1, tr468("LINE IN L"), QSize(100, 120), ":/images/inout_line_in.png",
                                 ":/images/inout_line_in_gold_selected.png"));
    lineRow->addWidget(addButton(2, tr468("LINE IN R"), QSize(100, 120), ":/images/inout_line_in.png",
                                 ":/images/inout_line_in_gold_selected.png"));
    line->setLayout(lineRow);
}

QWidget *InputOutputLayout468::buildOutputBox(const QString &p_box, int p_settingNo, const QString &p_settingName,
                                              QWidget *p_output)
{
    QWidget *box = addBox(p_box);
    box->setFixedHeight(190);
    QPushButton *setting = addSettingButton(p_settingNo, p_settingName);
    setting->setFixedHeight(34);
    setting->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout *row = row468(0, QMargins(19, 19, 20, 0));
    row->addWidget(setting, 0, Qt::AlignTop);
    row->addWidget(p_output, 0, Qt::AlignHCenter);
    box->setLayout(row);
    return box;
}

QWidget *InputOutputLayout468::buildAmpBox()
{
    QWidget *box = addBox("widget_box_setting_amp12_out");
    box->setFixedSize(924, 241);
    // The setting buttons are 41 to 44 on this model, as 31 to 34 are the amp box's outputs.
    QPushButton *setting = addSettingButton(44, "btn_setting_preamp");
    setting->setFixedHeight(34);
    setting->setContentsMargins(0, 0, 0, 0);
    // One row of five cells on a wide page; a narrow one puts the four
    // outputs in two rows beside the setting button.
    ampGrid = new QGridLayout(box);
    ampGrid->setContentsMargins(0, 0, 50, 0);
    ampGrid->setSpacing(0);
    ampSettingCell = ampCell468(setting, 0, Qt::AlignTop);
    // The order decides the places: in two rows the first two cells, the preamp pair, lie above
    // the amp pair.
    ampCells = {ampCell468(addButton(31, tr468("PREAMP OUTL"), QSize(162, 120), ":/images/setting/inout_preout.png",
                                     ":/images/setting/inout_preout_gold_selected.png"), 0, Qt::AlignHCenter),
                ampCell468(addButton(32, tr468("PREAMP OUTR"), QSize(162, 120), ":/images/setting/inout_preout.png",
                                     ":/images/setting/inout_preout_gold_selected.png"), 20, Qt::AlignHCenter),
                ampCell468(addButton(33, tr468("AMP OUTL"), QSize(182, 120), ":/images/setting/inout_amp_out2.png",
                                     ":/images/setting/inout_amp_out2_gold_selected.png"), 0, Qt::AlignHCenter),
                ampCell468(addButton(34, tr468("AMP OUTR"), QSize(182, 120), ":/images/setting/inout_amp_out2.png",
                                     ":/images/setting/inout_amp_out2_gold_selected.png"), 0, Qt::AlignHCenter)};
    // Needs ampGrid, ampSettingCell and ampCells set; until then the cells belong to no layout.
    placeAmpCells(true);
    return box;
}

// A mode outside 0 to 2 returns before clearing, so the last drawing stays. Mode 1 lights both
// line inputs and 2 the optical one.
void InputOutputLayout468::drawInput(int p_funcMode)
{
    if (p_funcMode < 0 || p_funcMode > 2)
        return;
    select({0, 1, 2, 3}, false);
    setFramed("widget_box_local", p_funcMode == 0);
    setFramed("widget_box_line", p_funcMode != 0);
    if (p_funcMode == 0)
        select({0}, true);
    else if (p_funcMode == 1)
        select({1, 2}, true);
    else
        select({3}, true);
}

// Mode 3 lights USB and 2 lights HDMI; in other modes nothing is lit here. Button 23 is put out as
// well, which drawInternal may then light again.
void InputOutputLayout468::drawOutput(int p_outputMode)
{
    select({21, 22, 23}, false);
    setFramed("widget_box_usb", p_outputMode == 3);
    setFramed("widget_box_hdmi", p_outputMode == 2);
    setFramed("widget_box_opt_out", false);
    if (p_outputMode == 3)
        select({21}, true);
    else if (p_outputMode == 2)
        select({22}, true);
}

void InputOutputLayout468::drawInternal(const InputOutputModeState &p_state)
{
    // Cleared before the mode is checked, so leaving mode 1 puts the internal outputs out.
    select({23, 31, 32, 33, 34}, false);
    if (p_state.outputMode != 1)
        return;
    const QVector<int> &flags = p_state.internalFlags;
    // The whole list is compared, so it must have exactly three entries. {0, 1, 1} lights 31 to
    // 34, while a mix such as {1, 1, 0} or an empty list lights nothing.
    const QVector<int> optical{1, 0, 0}, preamp{0, 1, 0}, amp{0, 0, 1}, both{0, 1, 1};
    if (flags == optical)
        select({23}, true);
    else if (flags == preamp)
        select({31, 32}, true);
    else if (flags == amp)
        select({33, 34}, true);
    else if (flags == both)
        select({31, 32, 33, 34}, true);
}
