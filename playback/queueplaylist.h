#pragma once
// The play-queue panel that floats over the content, beside the bottom bar.
#include <QWidget>

class QueuePlayList : public QWidget
{
    Q_OBJECT
public:
    explicit QueuePlayList(QWidget *parent = nullptr);

    // Set just before the bottom bar's queue button shows the panel: the
    // panel then takes its source from the selected left-menu entry.
    bool flagSyncSourceWithMenu = false;
};
