#pragma once
// The one look of the dark drop-downs (settings pages, output dialogs).
#include <QString>

class QComboBox;

namespace ComboBoxStyle {

// p_boxSheet styles the closed box; the open list is grey from edge to
// edge, a plain list rather than the platform's menu-like one (whose
// scroll areas above and below the entries are light), white entries, the
// current one gold.
void setDark(QComboBox *p_box, const QString &p_boxSheet);

} // namespace ComboBoxStyle
