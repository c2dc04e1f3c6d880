/*
 * Shows one grey line of text, chosen by the kind given at construction, and reports mouse presses
 * on itself. The text is set once, so another message needs another widget.
 */
#include "widget/nodata_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

NoData_Widget::NoData_Widget(NoData_Message p_kind, QWidget *parent) : QWidget(parent)
{
    auto *label = new QLabel(messageFor(p_kind));
    label->setStyleSheet("font-size:16px; color:#c7c7c7;");

    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label, 1, Qt::AlignCenter);
}

QString NoData_Widget::messageFor(NoData_Message p_kind) const
{
    switch (p_kind) {
    case Unknown:
        return tr("No data available.");
    case FilterOptionBox:
        return tr("No filtering options available to select.");
    case Track_NoData:
        return tr("No track information.");
    case Album_NoData:
        return tr("No album information.");
    case Artist_NoData:
        return tr("No artist information.");
    case PD_Album_NoData:
        return tr("No music PD album information.");
    case MyAlbum_NoData:
        return tr("No Information on My Album.");
    case Video_NoData:
        return tr("No video Info.");
    case Playlist_NoData:
        return tr("No Playlist info.");
    }
    // Reached only by a value outside the enum, which leaves the label blank. With no default case
    // above, a compiler can warn when a new kind lacks its message.
    return QString();
}

void NoData_Widget::mousePressEvent(QMouseEvent *event)
{
    // The base handler ignores the event, so the press also travels on to the parent widget.
    QWidget::mousePressEvent(event);
    emit signal_mousePressed(event->button());
}
