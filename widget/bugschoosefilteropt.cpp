/*
 * Lays a chooser of filter options over a page: one column of buttons per filter, in a box placed
 * where the page asks. A page adds its columns with addFilterOptColumn and then calls
 * showFilterOpt. A choice, a left click outside the box or one on the no-data message ends in
 * hideFilterOpt, which also empties the chooser, so the columns must be added anew before the next
 * showing. The column count and the longest option list decide the size of the box.
 */
#include "widget/bugschoosefilteropt.h"

#include "widget/nodata_widget.h"
#include "widget/outsidetext.h"
#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace bugs {

namespace {

// The difference of the two widths, 20, is the room beside the buttons that createColumn keeps for
// wider columns too.
const int COLUMN_WIDTH = 130;
const int BUTTON_WIDTH = 110;
const QSize BOX_START(600, 600);
const QSize BOX_NO_DATA(300, 100);
// Has to match the font-size in STYLE_PLAIN and STYLE_SELECTED, or the measured widths will not
// fit the drawn text.
const int OPTION_FONT_PX = 16; // the buttons' own style
const int OPTION_TEXT_MARGIN = 24;

// A column's buttons are as wide as its longest option needs.
int optionButtonWidth(const QFont &p_font, const QList<FilterOptData> &p_options)
{
    QFont font = p_font;
    font.setPixelSize(OPTION_FONT_PX);
    const QFontMetrics metrics(font);
    // 110 is the least width. A longest text of 80 pixels needs 104 and stays at 110; one of 120
    // gives 144.
    int width = BUTTON_WIDTH;
    for (const FilterOptData &option : p_options)
        width = qMax(width, metrics.horizontalAdvance(option.opt_name) + OPTION_TEXT_MARGIN);
    return width;
}

const QString STYLE_BOX = "#widget_filterBox { background-color:#333232; border:1px solid #4D4D4D; "
                          "border-radius:3px; }";
const QString STYLE_TITLE = "color:#cccccc; font-size:14px; border-bottom:1px solid #4d4d4d;";
const QString STYLE_PLAIN = ".QPushButton{ background:transparent;color:#FFFFFF;font-size:16px;"
                            "border:1px solid #707070; border-radius:%1px;}"
                            ".QPushButton:hover{background-color:#BE905F; }";
const QString STYLE_SELECTED = ".QPushButton{ background:#BE905F;color:#FFFFFF;font-size:16px;"
                               "border:1px solid #BE905F; border-radius:%1px;}";

} // namespace

BugsChooseFilterOpt::BugsChooseFilterOpt(QWidget *parent) : BugsChooseFilterOpt(Normal, parent)
{
}

// Any size other than Small becomes Normal, so the measures below need to know just two cases.
BugsChooseFilterOpt::BugsChooseFilterOpt(int p_filterOptSize, QWidget *parent)
    : QWidget(parent), filterOptSize(p_filterOptSize == Small ? Small : Normal)
{
    setUIControl();
}

void BugsChooseFilterOpt::setUIControl()
{
    setContentsMargins(0, 0, 0, 0);
    widget_filterBox = new QWidget(this);
    widget_filterBox->setObjectName("widget_filterBox");
    widget_filterBox->setStyleSheet(STYLE_BOX);
    widget_filterBox->setContentsMargins(0, 0, 0, 0);
    // A first size only; applyBoxSize sets the real one.
    widget_filterBox->setFixedSize(BOX_START);

    hl_columns = new QHBoxLayout(widget_filterBox);
    hl_columns->setSpacing(0);
    hl_columns->setContentsMargins(0, 0, 0, 0);
}

// This height, buttonHeight and buttonSpace are repeated as plain numbers in applyBoxSize; change
// them together.
int BugsChooseFilterOpt::titleHeight() const
{
    return filterOptSize == Small ? 44 : 50;
}

int BugsChooseFilterOpt::buttonHeight() const
{
    return filterOptSize == Small ? 27 : 30;
}

int BugsChooseFilterOpt::buttonSpace() const
{
    return filterOptSize == Small ? 8 : 10;
}

QString BugsChooseFilterOpt::buttonStyle(bool p_flagSelected) const
{
    // About half the button height, for round ends: 13 of 27 and 15 of 30. createColumn gives the
    // focus ring the same radius.
    const int radius = filterOptSize == Small ? 13 : 15;
    return (p_flagSelected ? STYLE_SELECTED : STYLE_PLAIN).arg(radius);
}

// Builds the column without a parent; the layout it is added to gives it one. Buttons 144 wide
// make a column of 144 + 130 - 110 = 164. If no option equals p_selectedCode, no button is marked
// and selectedCode stays as it was.
QWidget *BugsChooseFilterOpt::createColumn(const QString &p_title, const QList<FilterOptData> &p_options,
                                           const QVariant &p_selectedCode)
{
    const int buttonWidth = optionButtonWidth(font(), p_options);
    const int columnWidth = buttonWidth + COLUMN_WIDTH - BUTTON_WIDTH;
    auto *column = new QWidget();
    column->setFixedWidth(columnWidth);
    auto *vl_column = new QVBoxLayout(column);
    vl_column->setSpacing(0);
    vl_column->setContentsMargins(0, 0, 0, 0);

    auto *lb_title = new QLabel(p_title);
    lb_title->setStyleSheet(STYLE_TITLE);
    lb_title->setFixedSize(columnWidth, titleHeight());
    lb_title->setAlignment(Qt::AlignCenter);
    vl_column->addWidget(lb_title);

    for (const FilterOptData &option : p_options) {
        auto *btn = new QPushButton;
        OutsideText::setButtonText(btn, option.opt_name);
        btn->setFixedSize(buttonWidth, buttonHeight());
        FocusRingStyle::setShapeRadius(btn, filterOptSize == Small ? 13 : 15);
        btn->setCursor(Qt::PointingHandCursor);
        // The shared click slot reads code and name back from these properties.
        btn->setProperty("code", option.opt_code);
        btn->setProperty("name", option.opt_name);
        const bool flagSelected = option.opt_code == p_selectedCode;
        if (flagSelected)
            selectedCode = p_selectedCode;
        btn->setStyleSheet(buttonStyle(flagSelected));
        connect(btn, &QPushButton::clicked, this, &BugsChooseFilterOpt::slot_clicked_filterOptDataBtn);
        vl_column->addSpacing(buttonSpace());
        vl_column->addWidget(btn, 0, Qt::AlignCenter);
        vl_column->addSpacing(buttonSpace());
    }
    return column;
}

void BugsChooseFilterOpt::addFilterOptColumn(QString p_title, QList<FilterOptData> p_options,
                                             QVariant p_selectedCode)
{
    // The columns replace the no-data message.
    delete widget_noData;
    // Aligned to the top, so that the titles stay level when the columns differ in length.
    hl_columns->addWidget(createColumn(p_title, p_options, p_selectedCode), 0, Qt::AlignTop);
    cntColumn++;
    maxOptions = qMax(maxOptions, p_options.size());
    applyBoxSize();
}

void BugsChooseFilterOpt::applyBoxSize()
{
    // Columns without a single option count as no data, too.
    if (cntColumn > 0 && maxOptions > 0) {
        // Title plus rows, a row being the button with its space above and below: 27 + 2 * 8 = 43
        // when small, 30 + 2 * 10 = 50 otherwise. Five options at normal size give 5 * 50 + 50 =
        // 300.
        const int height = filterOptSize == Small ? maxOptions * 43 + 44 : maxOptions * 50 + 50;
        int width = 0;
        for (int i = 0; i < hl_columns->count(); ++i)
            if (QWidget *column = hl_columns->itemAt(i)->widget())
                width += column->minimumWidth();
        widget_filterBox->setFixedSize(qMax(width, COLUMN_WIDTH * cntColumn), height);
        return;
    }
    // Made once and kept until the columns are cleared, so repeated calls do not stack up
    // messages.
    if (!widget_noData) {
        widget_noData = new NoData_Widget(NoData_Widget::FilterOptionBox);
        connect(widget_noData, &NoData_Widget::signal_mousePressed, this,
                &BugsChooseFilterOpt::slot_mousePressed_noData_widget);
        hl_columns->addWidget(widget_noData, 1, Qt::AlignCenter);
    }
    widget_filterBox->setFixedSize(BOX_NO_DATA);
}

// Resets the counters along with the widgets, since applyBoxSize chooses between columns and
// message by them. Pass true when a child of the box may be the sender of the running event.
void BugsChooseFilterOpt::clearColumns(bool p_flagDeferred)
{
    if (p_flagDeferred) {
        // Hidden now, deleted after the event that led here has returned.
        for (QWidget *column : widget_filterBox->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            column->hide();
        UiUtil::clearLayoutDeep(hl_columns);
    } else {
        UiUtil::clearLayout(hl_columns);
    }
    widget_noData = nullptr;
    selectedCode = QString();
    cntColumn = 0;
    maxOptions = 0;
}

void BugsChooseFilterOpt::clearFilterOpt()
{
    clearColumns(false);
}

// p_overlaySize is the area that catches clicks outside the box; p_boxPosition is counted from its
// top left corner.
void BugsChooseFilterOpt::showFilterOpt(QPoint p_boxPosition, QSize p_overlaySize)
{
    setFixedSize(p_overlaySize);
    applyBoxSize();
    widget_filterBox->move(p_boxPosition);
    show();
    raise();
}

void BugsChooseFilterOpt::hideFilterOpt()
{
    hide();
    // Deferred: a click on the no-data message or on a choice leads here.
    clearColumns(true);
    // With the counters at 0 this puts a new no-data message into the box.
    applyBoxSize();
}

void BugsChooseFilterOpt::slot_clicked_filterOptDataBtn()
{
    QObject *btn = sender();
    if (!btn)
        return;
    selectedCode = btn->property("code");
    // Code and name are copied first, because hideFilterOpt resets selectedCode and gives up the
    // button.
    const QVariant code = selectedCode;
    const QString name = btn->property("name").toString();
    // Emptied before the signal, so that a page may open the chooser again
    // from its slot.
    hideFilterOpt();
    emit signal_clicked_filterOpt(code, name);
}

void BugsChooseFilterOpt::slot_mousePressed_noData_widget(Qt::MouseButton p_button)
{
    if (p_button == Qt::LeftButton)
        hideFilterOpt();
}

// The box geometry and the event position are both in the coordinates of this widget, so they
// compare directly. A press on a bare part of the box leaves the chooser open.
void BugsChooseFilterOpt::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !widget_filterBox->geometry().contains(event->pos()))
        hideFilterOpt();
}

} // namespace bugs
