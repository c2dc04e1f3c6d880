/*
 * Shows a line of text above a thin bar and maps byte counts onto the bar's scale of 0 to
 * m_maximum. setProgress() moves the bar and signals completion; each show event resets the
 * widget, so that it can serve one download after another.
 */
#include "widget/downloadprogress.h"

#include "widget/uiutil.h"
#include "widget/focusringstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

DownloadProgress::DownloadProgress(qint64 p_maximum, QWidget *parent)
    : QWidget(parent), m_icon(UiUtil::createImageLabel(":images/home_update_ico.png", nullptr)),
      m_text(new QLabel(tr("DB is being updated."))), m_refresh(new QPushButton(tr("Refresh"))),
      m_bar(new QProgressBar), m_maximum(p_maximum)
{
    m_text->setStyleSheet("color:#FFFFFF;background-color:transparent;font-size:18px");

    m_refresh->setStyleSheet("QPushButton{background-color:#B18658;font-size:18px;color:#FFFFFF;border-radius:20px;}");
// Repeats the style sheet's radius of 20, half the button's height, so that the ring follows its
// outline.
FocusRingStyle::setShapeRadius(m_refresh, 20);
    m_refresh->setCursor(Qt::PointingHandCursor);
    m_refresh->setFixedSize(120, 40);
    m_refresh->hide();
    connect(m_refresh, &QPushButton::clicked, this, &DownloadProgress::signal_clickedRefresh);

    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_icon);
    row->addWidget(m_text, 1);
    row->addWidget(m_refresh);

    m_bar->setContentsMargins(0, 0, 0, 0);
    m_bar->setFixedHeight(4);
    m_bar->setStyleSheet(
        "QProgressBar {background-color:#4D4D4D;} QProgressBar::chunk:horizontal{background-color:#B18658;}");
    // The bar counts in int, so p_maximum must fit into one.
    m_bar->setMaximum(int(p_maximum));
    m_bar->setTextVisible(false);

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(row);
    column->addSpacing(5);
    column->addWidget(m_bar);
    setMinimumWidth(300);
}

void DownloadProgress::setProgress(qint64 p_received, qint64 p_total)
{
    // An unknown total (0 or -1) is no sign that the download has ended.
    if (p_total <= 0)
        return;
    // Multiplied before dividing, since received / total alone would be 0 until the end: with a
    // maximum of 100, 30 of 120 bytes give 3000 / 120 = 25.
    m_bar->setValue(int(m_maximum * p_received / p_total));
    // Each call that reaches the total emits again, so a receiver must bear repeats.
    if (p_received >= p_total)
        emit signal_progressCompleted();
}

void DownloadProgress::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // resizeEvent() may have left a shortened text, so the full one is put back.
    m_text->setText(tr("DB is being updated."));
    m_refresh->hide();
    m_bar->setValue(0);
}

void DownloadProgress::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_text->setText(UiUtil::elidedText(m_text->text(), width() - 40, m_text->font()));
}
