#include "widget/comboboxstyle.h"

#include <QComboBox>

namespace ComboBoxStyle {

void setDark(QComboBox *p_box, const QString &p_boxSheet)
{
    // A plain list, not the platform's menu-like one, whose scroll areas
    // above and below the entries are drawn light. Its frame is a QFrame of
    // its own around the view; the view's rule comes after, so the view
    // keeps its border.
    p_box->setStyleSheet(p_boxSheet
                         + QStringLiteral(" QComboBox { combobox-popup:0; } QComboBox QFrame { background-color:#333333;border:0px; }"
                                          " QComboBox QAbstractItemView { font-size:18px;color:#FFFFFF;"
                                          "background-color:#333333;selection-color:#FFFFFF;"
                                          "selection-background-color:#B18658;border:1px solid #4D4D4D;"
                                          "outline:0px; }"));
}

} // namespace ComboBoxStyle
