#pragma once
// The frame every service's "Add to Playlist" chooser shares: a frameless
// modal dialog of 600 x 500 with its title bar and close button over one
// list of playlists. The service sets the list's delegate and fills it;
// the first show asks it for the playlists, once per dialog, and a choice
// made closes the dialog.
#include <QDialog>

class QListWidget;
class QVBoxLayout;

class AbstractChoosePlaylistDialog : public QDialog {
    Q_OBJECT
public:
    explicit AbstractChoosePlaylistDialog(QWidget *parent = nullptr);

    QListWidget *listWidget() const { return listWidget_playlist; }

public slots:
    // The choice is made: the dialog is accepted.
    void slot_completeItems();

protected:
    // Asks for the user's playlists; the reply fills the list.
    virtual void requestPlaylists() = 0;
    // Shown again (after a minimise) the dialog keeps its rows.
    void showEvent(QShowEvent *event) override;

    static const int DLG_WIDTH = 600;
    static const int DLG_HEIGHT = 500;

    QVBoxLayout *vl_total = nullptr;
    QListWidget *listWidget_playlist = nullptr;

private:
    QWidget *createTitleBar();

    bool flagRequested = false;
};
