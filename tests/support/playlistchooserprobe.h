#pragma once
// Drives a music playlist adder's chooser and name dialog as a member would.
#include <QString>

class QObject;
class QPushButton;

namespace PlaylistChooserProbe {

// The chooser row of playlist p_playlistno (-1: the new-playlist row) of
// the adder p_adder, or null while the chooser does not show it.
QPushButton *rowOf(QObject *p_adder, int p_playlistno);
// Answers the next name dialog with p_name typed and confirmed.
void answerName(const QString &p_name);

} // namespace PlaylistChooserProbe
