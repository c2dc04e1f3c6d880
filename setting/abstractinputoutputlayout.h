#pragma once
// What the input/output page builds for one device model: its picture
// buttons (each with its "btnNo"), the framed boxes they sit in, and how
// the device's modes are drawn on them. The page owns the frame around
// (titles, input flow, scroll area) and the clicks.
#include <QHash>
#include <QList>
#include <QString>

class BtnLabel;
class InputOutputModeState;
class QPushButton;
class QSize;
class QWidget;

class AbstractInputOutputLayout {
public:
    virtual ~AbstractInputOutputLayout() = default;

    // Builds the widgets; the two input boxes go into the input flow, the
    // output area below the "OUTPUT" title.
    virtual void build(const QString &p_deviceType) = 0;
    QWidget *localBox() const { return box(QStringLiteral("widget_box_local")); }
    QWidget *lineBox() const { return box(QStringLiteral("widget_box_line")); }
    QWidget *outputArea() const { return widget_output; }

    virtual void drawInput(int p_funcMode) = 0;
    virtual void drawOutput(int p_outputMode) = 0;
    virtual void drawInternal(const InputOutputModeState &p_state) = 0;
    // The column grid every card stands on: its left edge in the page's
    // content and its width. Cards span it, or split it with a gap.
    struct Grid {
        int left = 0;
        int width = 0;
    };
    // Rearranges the cards for the content's width and gives their grid, on
    // whose left edge the page starts its input flow.
    virtual Grid fitWidth(int p_width) = 0;

    BtnLabel *modelButton() const { return labelButton(0); }
    // Picture and setting buttons by "btnNo".
    QPushButton *button(int p_btnNo) const { return buttons.value(p_btnNo); }
    BtnLabel *labelButton(int p_btnNo) const;
    QList<int> buttonNumbers() const { return buttons.keys(); }
    QWidget *box(const QString &p_name) const { return boxes.value(p_name); }

    static QString frameStyle(const QString &p_name, bool p_flagSelected);
    // A grid p_gridWidth wide in the middle of the content's width, with
    // as much room on its left as on its right.
    static Grid centredGrid(int p_width, int p_gridWidth);
    // The grid of a page too narrow for boxes side by side: the stacked
    // boxes' width, centred.
    static Grid stackedGrid(int p_width) { return centredGrid(p_width, stackedWidth); }
    static const int stackedWidth = 640;
    // From this content width on the two input boxes are at least
    // inputBoxWidth wide, to lie side by side.
    static const int wideInputWidth = 933;
    static const int inputBoxWidth = 450;
    // The input flow's horizontal spacing.
    static const int inputSpacing = 16;
    static const char *const propertyBtnNo;

protected:
    BtnLabel *addButton(int p_btnNo, const QString &p_text, const QSize &p_size, const QString &p_normal,
                        const QString &p_selected);
    QPushButton *addSettingButton(int p_btnNo, const QString &p_objectName);
    // A box with its object name; framed boxes start plain.
    QWidget *addBox(const QString &p_name, bool p_flagFramed = true);
    void setFramed(const QString &p_name, bool p_flagSelected);
    void select(std::initializer_list<int> p_btnNos, bool p_flagSelected);

    QWidget *widget_output = nullptr;

private:
    QHash<int, QPushButton *> buttons;
    QHash<QString, QWidget *> boxes;
};
