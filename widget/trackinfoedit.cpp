/*
 * Lays out the icon, the three texts and the base class's buttons in innerWidget, all in the
 * constructor. The class adds no behaviour of its own beyond this layout.
 */
#include "widget/trackinfoedit.h"

#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>

TrackInfoEdit::TrackInfoEdit(QWidget *parent)
    : AbstractTrackRow(QStringLiteral("trackInfoEdit"), 14, parent)
{
    QLabel *lb_icon = UiUtil::createImageLabel(QStringLiteral(":/images/icon_list_play.png"), innerWidget);
    lb_icon->setObjectName(QStringLiteral("lb_icon"));
    lb_icon->setStyleSheet(QStringLiteral("#lb_icon { background-color:transparent; }"));
    lb_title = createText(QStringLiteral("lb_title"), QStringLiteral("#FFFFFF"));
    lb_artist = createText(QStringLiteral("lb_artist"), QStringLiteral("#FFFFFF"));
    lb_duration = createText(QStringLiteral("lb_duration"), QStringLiteral("#FFFFFF"));

    auto *hl_row = new QHBoxLayout(innerWidget);
    hl_row->setContentsMargins(20, 0, 0, 0);
    hl_row->setSpacing(0);
    hl_row->setAlignment(Qt::AlignVCenter);
    hl_row->addWidget(lb_icon);
    hl_row->addSpacing(30);
    // Title and artist share the spare width 5 to 2, so 700 pixels would go 500 and 200, while the
    // duration has no stretch factor.
    hl_row->addWidget(lb_title, 5);
    hl_row->addWidget(lb_artist, 2);
    hl_row->addWidget(lb_duration);
    hl_row->addSpacing(118);
    addButtons(hl_row);
}
