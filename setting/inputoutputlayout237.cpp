/*
 * Builds the picture buttons and boxes, rearranges the same widgets for wide and narrow pages and
 * lights the ones a mode stands for. build has to run first: it stores the layouts that fitWidth
 * turns and registers the boxes and buttons that fitWidth and the draw methods look up by name or
 * number. Inputs have the numbers 0 to 7, internal outputs 11 to 19, external outputs 21 and 22,
 * and the setting buttons 31 to 34. The three draw methods clear and light separate sets of
 * buttons and frames, so their order does not matter.
 */
#include "setting/inputoutputlayout237.h"

#include "setting/inputoutputmodestate.h"
#include "widget/btnlabel.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString image237(const char *p_file)
{
    return QStringLiteral(":/images/setting/237/") + QLatin1String(p_file);
}

QString tr237(const char *p_text)
{
    // The context is fixed to this name, under which the captions are looked up; a caption without
    // a translation comes back unchanged.
    return QCoreApplication::translate("SettingInputOutput", p_text);
}

// One picture button in a box of its own, as every DV237 input sits.
QVBoxLayout *singleBox237(QWidget *p_button, Qt::Alignment p_alignment = Qt::Alignment())
{
    auto *box = new QVBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(p_button, 0, p_alignment);
    return box;
}

QHBoxLayout *row237(int p_spacing, const QMargins &p_margins = QMargins())
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(p_margins);
    row->setSpacing(p_spacing);
    return row;
}

// Flags 1 to 5: the digital outputs; flag 6 lights the four analog ones.
const int kDigitalButtons237[] = {11, 15, 14, 13, 12}; // flags 1, 2, 3, 4, 5

} // namespace

void InputOutputLayout237::build(const QString &p_deviceType)
{
    buildInputs(p_deviceType);

    // Held as QBoxLayout, like firstRow, so that fitWidth can turn the layout with setDirection
    // and the boxes need not be built again. The margins and the spacing set on these rows are
    // starting values; fitWidth replaces them.
    outputPair = new QVBoxLayout;
    outputPair->setSpacing(15);
    outputPair->addLayout(buildOutputColumn("widget_box_dac_2010_out", 31, "btn237_setting_usb_2010", 21));
    outputPair->addLayout(buildOutputColumn("widget_box_hdmi_out", 32, "btn237_setting_hdmi", 22));
    internalColumn = new QVBoxLayout;
    internalColumn->setContentsMargins(30, 0, 30, 0);
    internalColumn->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    internalColumn->addWidget(buildInternalBox());
    firstRow = row237(0, QMargins(33, 0, 33, 0));
    firstRow->addLayout(outputPair);
    firstRow->addLayout(internalColumn);

    secondRow = row237(0, QMargins(0, 0, 33, 0));
    secondRow->addWidget(buildAnalogBox());

    // Has no parent until the caller of outputArea() places it.
    widget_output = new QWidget;
    auto *column = new QVBoxLayout(widget_output);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(30);
    column->addLayout(firstRow);
    column->addLayout(secondRow);
}

AbstractInputOutputLayout::Grid InputOutputLayout237::fitWidth(int p_width)
{
    // Wide, every card spans the 910 px boxes' width or splits it: the USB
    // DAC and HDMI column beside the internal box. Below it the boxes
    // narrow to the stacked width, USB DAC and HDMI share a row over the
    // internal box and the analog outputs take two rows, so a narrow window
    // cuts nothing off and no card stops short of the others.
    const bool flagWide = p_width >= wideBoxWidth;
    // At 1000 px the grid is 910 wide with 45 px on both sides; at 800 px it is 640 wide with 80
    // px on both sides.
    const Grid grid = flagWide ? centredGrid(p_width, 910) : stackedGrid(p_width);
    box("widget_box_local")->setMinimumWidth(grid.width);
    // Margins of 290 leave 910 - 580 = 330 px, the model picture's width. In the 640 px box they
    // would leave only 60, so they are dropped there.
    localRow->setContentsMargins(flagWide ? 290 : 0, 0, flagWide ? 290 : 0, 0);
    box("widget_box_line")->setFixedWidth(grid.width);
    const int margin = flagWide ? 150 : 20;
    lineRows.first()->setContentsMargins(margin, 10, margin, 10);
    for (QBoxLayout *row : lineRows)
        row->setSpacing(flagWide ? 37 : 20);

    firstRow->setDirection(flagWide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    firstRow->setSpacing(flagWide ? 0 : 15);
    // The rows are the grid's width exactly: no spare space to spread.
    const QMargins rowMargins(grid.left, 0, qMax(0, p_width - grid.left - grid.width), 0);
    // The right margin in rowMargins is held at zero or more, since a page narrower than the grid
    // would make it negative: with a left edge of 0, 600 - 0 - 640 = -40.
    firstRow->setContentsMargins(rowMargins);
    outputPair->setDirection(flagWide ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    outputPair->setSpacing(flagWide ? 15 : 16);
    // Reads the spacing set just above, so the order counts. Narrow, (640 - 16) / 2 = 312; the
    // HDMI box takes what is left, so an odd width would lose no pixel.
    const int pairWidth = flagWide ? 264 : (grid.width - outputPair->spacing()) / 2;
    box("widget_box_dac_2010_out")->setFixedWidth(pairWidth);
    box("widget_box_hdmi_out")->setFixedWidth(flagWide ? pairWidth : grid.width - outputPair->spacing() - pairWidth);
    const int internalWidth = flagWide ? 615 : grid.width;
    box("widget_box_setting_internal_out")->setFixedWidth(internalWidth);
    // Wide, the gap is 910 - 264 - 615 = 31 px, which ends the internal box at the grid's right
    // edge.
    internalColumn->setContentsMargins(flagWide ? grid.width - pairWidth - internalWidth : 0, 0, 0, 0);

    box("widget_box_setting_bal12_out")->setFixedSize(flagWide ? QSize(grid.width, 302) : QSize(grid.width, 520));
    secondRow->setContentsMargins(rowMargins);
    placeAnalogButtons(flagWide);
    return grid;
}

// Moves buttons 16 to 19 into one row of four or two rows of two. Button 18 has k = 2, which gives
// row 0, column 2 in the first case and row 1, column 0 in the second. The buttons and analogGrid
// must exist already.
void InputOutputLayout237::placeAnalogButtons(bool p_flagOneRow)
{
    for (int k = 0; k < 4; ++k) {
        QWidget *button = labelButton(16 + k);
        // Takes the button out of its old cell before it gets a new one; on the first call, from
        // buildAnalogBox, it is in no cell yet and nothing happens.
        analogGrid->removeWidget(button);
        analogGrid->addWidget(button, p_flagOneRow ? 0 : k / 2, p_flagOneRow ? k : k % 2, Qt::AlignBottom);
    }
}

void InputOutputLayout237::buildInputs(const QString &p_deviceType)
{
    QWidget *local = addBox("widget_box_local");
    local->setFixedHeight(220);
    BtnLabel *model = addButton(0, p_deviceType, QSize(330, 270), image237("inout_237_in2.png"), image237("inout_237_in2_gold.png"));
    localRow = row237(10, QMargins(290, 0, 290, 0));
    localRow->setAlignment(Qt::AlignCenter);
    localRow->addLayout(singleBox237(model, Qt::AlignCenter));
    local->setLayout(localRow);

    QWidget *line = addBox("widget_box_line");
    line->setFixedSize(910, 361);
    QHBoxLayout *lineRow = row237(37, QMargins(150, 10, 150, 10));
    // The outer row has to be the first entry, as fitWidth gives the side margins to
    // lineRows.first().
    lineRows = {lineRow};
    lineRow->setAlignment(Qt::AlignCenter);
    lineRow->addLayout(singleBox237(addButton(1, tr237("AES/EBU IN"), QSize(192, 228), image237("inout_AES_EBU_IN.png"),
                                              image237("inout_AES_EBU_IN_gold_selected.png"))));
    auto *rows = new QVBoxLayout;
    rows->setContentsMargins(0, 40, 0, 40);
    rows->setSpacing(37);
    rows->setAlignment(Qt::AlignCenter);
    QHBoxLayout *first = row237(37);
    first->setAlignment(Qt::AlignCenter);
    first->addLayout(singleBox237(addButton(2, tr237("USB IN"), QSize(116, 105), image237("inout_USB_IN_gray.png"),
                                            image237("inout_USB_IN_gold_selected.png"))));
    first->addLayout(singleBox237(addButton(3, tr237("LINE IN L"), QSize(109, 109), image237("inout_line_in_gray.png"),
                                            image237("inout_line_in_gold_selected.png"))));
    first->addLayout(singleBox237(addButton(4, tr237("LINE IN R"), QSize(109, 109), image237("inout_line_in_gray.png"),
                                            image237("inout_line_in_gold_selected.png"))));
    QHBoxLayout *second = row237(37);
    second->setAlignment(Qt::AlignCenter);
    second->addLayout(singleBox237(addButton(5, tr237("ARC IN"), QSize(134, 98), image237("inout_HDMI_ARC_IN_gray.png"),
                                             image237("inout_HDMI_ARC_IN_gold_selected.png"))));
    second->addLayout(singleBox237(addButton(6, tr237("COAX IN"), QSize(109, 109), image237("inout_coax_gray.png"),
                                             image237("inout_coax_gold_selected.png"))));
    second->addLayout(singleBox237(addButton(7, tr237("OPT IN"), QSize(109, 109), image237("inout_opt_gray.png"),
                                             image237("inout_opt_gold_selected.png"))));
    rows->addLayout(first);
    rows->addLayout(second);
    lineRows << rows << first << second;
    lineRow->addLayout(rows);
    line->setLayout(lineRow);
}

// Returns a layout without a parent, which the caller has to add to another one. Any number but 21
// gives the HDMI button with number 22, so only 21 and 22 may be passed.
QLayout *InputOutputLayout237::buildOutputColumn(const QString &p_box, int p_settingNo, const QString &p_settingName,
                                                 int p_btnNo)
{
    QWidget *box = addBox(p_box);
    box->setFixedSize(264, 225);
    QHBoxLayout *row = row237(0, QMargins(0, 0, 90, 0));
    row->addWidget(addSettingButton(p_settingNo, p_settingName), 0, Qt::AlignTop);
    BtnLabel *output = p_btnNo == 21
        ? addButton(21, tr237("DAC 2010"), QSize(116, 151), image237("inout_usb_out2.png"),
                    image237("inout_usb_out2_gold_selected.png"))
        : addButton(22, tr237("HDMI"), QSize(157, 98), image237("inout_HDMI_ARC_IN.png"),
                    image237("inout_HDMI_ARC_IN_gold_selected.png"));
    row->addWidget(output, 30, Qt::AlignHCenter);
    box->setLayout(row);
    auto *holder = new QVBoxLayout;
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(box);
    return holder;
}

QWidget *InputOutputLayout237::buildInternalBox()
{
    // The inner box stays without a frame; drawInternalFlags marks the outer one, which also holds
    // the setting button.
    QWidget *inner = addBox("widget_box_internal_out", false);
    inner->setFixedSize(585, 465);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 90, 0);
    column->setSpacing(0);
    QHBoxLayout *first = row237(0, QMargins(0, 0, 20, 0));
    first->addWidget(addButton(11, tr237("COAX OUT"), QSize(110, 110), image237("inout_coax_gray.png"),
                               image237("inout_coax_gold_selected.png")), 0, Qt::AlignHCenter);
    first->addWidget(addButton(12, tr237("OPT OUT"), QSize(110, 110), image237("inout_opt_gray.png"),
                               image237("inout_opt_gold_selected.png")), 0, Qt::AlignHCenter);
    first->addWidget(addButton(13, tr237("I2C OUT (DVI)"), QSize(258, 117), image237("inout_i2s_dvi.png"),
                               image237("inout_i2s_dvi_gold_selected.png")), 0, Qt::AlignHCenter);
    QHBoxLayout *second = row237(0);
    second->addWidget(addButton(14, tr237("AES/EBU OUT"), QSize(192, 228), image237("inout_AES_EBU_IN_gray.png"),
                                image237("inout_AES_EBU_IN_gold_selected.png")));
    second->addWidget(addButton(15, tr237("I2C OUT (RJ-45)"), QSize(184, 247), image237("inout_i2s_out2_gray.png"),
                                image237("inout_i2s_out2_gold_selected.png")));
    column->addLayout(first);
    column->addLayout(second);

    QWidget *outer = addBox("widget_box_setting_internal_out");
    outer->setFixedSize(615, 465);
    QHBoxLayout *row = row237(0, QMargins(0, 0, 90, 0));
    row->addWidget(addSettingButton(33, "btn237_setting_internal"), 0, Qt::AlignTop);
    row->addWidget(inner, 30, Qt::AlignHCenter);
    outer->setLayout(row);
    return outer;
}

QWidget *InputOutputLayout237::buildAnalogBox()
{
    QWidget *box = addBox("widget_box_setting_bal12_out");
    box->setFixedSize(910, 302);
    auto *settingBox = new QVBoxLayout;
    settingBox->setContentsMargins(0, 0, 20, 0);
    settingBox->addWidget(addSettingButton(34, "btn237_setting_bal"), 0, Qt::AlignTop);
    analogGrid = new QGridLayout;
    analogGrid->setContentsMargins(0, 0, 60, 30);
    analogGrid->setSpacing(0);
    addButton(16, tr237("BALANCED L"), QSize(192, 238), image237("inout_balanced.png"),
              image237("inout_balanced_gold_selected.png"));
    addButton(17, tr237("BALANCED R"), QSize(192, 238), image237("inout_balanced.png"),
              image237("inout_balanced_gold_selected.png"));
    addButton(18, tr237("UNBALANCED L"), QSize(179, 166), image237("inout_unbal.png"),
              image237("inout_unbalanced_gold_selected.png"));
    addButton(19, tr237("UNBALANCED R"), QSize(179, 166), image237("inout_unbal.png"),
              image237("inout_unbalanced_gold_selected.png"));
    // Runs after the four addButton calls, because it finds the buttons by number.
    placeAnalogButtons(true);
    QHBoxLayout *row = row237(0);
    row->addLayout(settingBox);
    row->addLayout(analogGrid);
    box->setLayout(row);
    return box;
}

// Maps a function mode to its input buttons: 1 lights both line inputs, 3 and 4, and 130 lights 6.
// An unknown mode returns before anything is cleared, so the last drawing stays.
void InputOutputLayout237::drawInput(int p_funcMode)
{
    static const QHash<int, QList<int>> inputButtons{{1, {3, 4}}, {2, {7}}, {3, {5}}, {4, {2}}, {5, {1}}, {130, {6}}};
    if (p_funcMode != 0 && !inputButtons.contains(p_funcMode))
        return;
    setFramed("widget_box_local", p_funcMode == 0);
    setFramed("widget_box_line", p_funcMode != 0);
    select({0, 1, 2, 3, 4, 5, 6, 7}, false);
    if (p_funcMode == 0)
        select({0}, true);
    // For mode 0 the lookup gives an empty list, so only button 0 is lit.
    for (int btnNo : inputButtons.value(p_funcMode))
        labelButton(btnNo)->setSelected(true);
}

// Modes other than 2 and 3 leave both outputs plain; for 1 and 4 drawInternal lights the internal
// ones.
void InputOutputLayout237::drawOutput(int p_outputMode)
{
    select({21, 22}, false);
    setFramed("widget_box_dac_2010_out", p_outputMode == 3);
    setFramed("widget_box_hdmi_out", p_outputMode == 2);
    if (p_outputMode == 3)
        select({21}, true);
    else if (p_outputMode == 2)
        select({22}, true);
}

// Clears first and then draws only in modes 1 and 4, so a change to another mode leaves no
// internal output lit.
void InputOutputLayout237::drawInternal(const InputOutputModeState &p_state)
{
    select({11, 12, 13, 14, 15, 16, 17, 18, 19}, false);
    setFramed("widget_box_setting_internal_out", false);
    setFramed("widget_box_setting_bal12_out", false);
    if (p_state.outputMode == 1 || p_state.outputMode == 4)
        drawInternalFlags(p_state.internalMode);
}

// Lights the outputs of the set flags, and several may be set at once: flags 2 and 6 light button
// 15 and the four analog ones, with both frames. It clears nothing itself; drawInternal does that
// before the call.
void InputOutputLayout237::drawInternalFlags(const QString &p_internalMode)
{
    // The list must reach index 6, since at() needs an index in range; entries 0 and 7 are not
    // used.
    const QVector<int> flags = InputOutputModeState::parseFlags(p_internalMode, 8);
    for (int flag = 1; flag <= 5; ++flag) {
        if (flags.at(flag) != 1)
            continue;
        labelButton(kDigitalButtons237[flag - 1])->setSelected(true);
        setFramed("widget_box_setting_internal_out", true);
    }
    if (flags.at(6) == 1) {
        select({16, 17, 18, 19}, true);
        setFramed("widget_box_setting_bal12_out", true);
    }
}
