#pragma once
// The frame every settings page shares: a borderless scroll area whose
// widget holds a top-aligned column of title bars and option rows, and the
// option row itself (a label on the left, the control on the right).
#include <QString>

class QComboBox;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace SettingUi {

// Fills p_page with the scroll area ("scrollArea") and its widget
// ("widget_scrollArea"); returns the widget's column for the title bars
// and rows.
QVBoxLayout *createPageFrame(QWidget *p_page);

// A settings page frame whose column already starts with the title bar.
QVBoxLayout *createTitledPage(QWidget *p_page, const QString &p_title);

// The option row "widget_total": p_label at the left, p_control at the
// right, margins 33, 15, 47, 15.
QWidget *createOptionRow(QLabel *p_label, QWidget *p_control);
// The row's label in the pages' look.
QLabel *createRowLabel(const QString &p_text);

// The background of the member's panels: a dark gradient downwards.
QString memberGradient();

// The 340-pixel combo box of the pages, gold selection.
QComboBox *createComboBox(const QString &p_objectName);

} // namespace SettingUi
