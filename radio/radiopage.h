#pragma once
// What the radio pages build alike: the grid in its scroll area, the add
// dialog, and the notice of a favourite change the device did not take.
#include <QMargins>

class QScrollArea;
class QWidget;
class RadioChannelGrid;

namespace RadioPage {

// Fills p_page with a borderless scroll area without scroll bars whose
// content carries the grid; p_margins are the page layout's. A vertical
// scroll area keeps the content at the area's width.
QScrollArea *fillWithGrid(QWidget *p_page, RadioChannelGrid *p_grid, const QMargins &p_margins,
                          bool p_flagVertical);
// Runs a new add-channel dialog over p_page; true when the device took the channel.
bool runAddChannelDialog(QWidget *p_page);
// Told while p_page is shown.
void toastFavoriteFailed(QWidget *p_page);

} // namespace RadioPage
