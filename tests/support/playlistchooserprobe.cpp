/*
 * Finds a chooser row by its object name and "playlistno" property, and fills in the name dialog
 * through the dialog hook.
 */
#include "playlistchooserprobe.h"

#include "dialoghook.h"
#include "widget/dialog_playlist.h"
#include "testkit.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace PlaylistChooserProbe {

QPushButton *rowOf(QObject *p_adder, int p_playlistno)
{
    auto *chooser = p_adder->findChild<Dialog::Dialog_Playlist *>();
    if (!chooser || !chooser->isVisible())
        return nullptr;
    for (QPushButton *row : chooser->findChildren<QPushButton *>("wg_item"))
        if (row->property("playlistno").toInt() == p_playlistno)
            return row;
    return nullptr;
}

void answerName(const QString &p_name)
{
    // This prepares the answer and must come before the step that opens the dialog. The name is
    // captured by value because the answer runs after this function has returned.
    DialogHook::answerNext([p_name](QDialog *p_dialog) {
        p_dialog->findChild<QLineEdit *>()->setText(p_name);
        TestKit::buttonOf(p_dialog, "Confirm")->click();
    });
}

} // namespace PlaylistChooserProbe
