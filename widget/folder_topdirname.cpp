/*
 * Shows a folder icon beside a name and, when pressed, emits the name and path it was built with.
 */
#include "widget/folder_topdirname.h"

#include "widget/outsidetext.h"
#include "widget/uiutil.h"

#include <QHBoxLayout>
#include <QLabel>

Folder_TopDirName::Folder_TopDirName(QString p_dirName, QString p_dirPath, QWidget *parent)
    : QWidget(parent)
    , dirName(p_dirName)
    , dirPath(p_dirPath)
{
    QLabel *lb_icon = UiUtil::createImageLabel(QStringLiteral(":/images/icon_folder_gray.png"), nullptr);
    lb_icon->setStyleSheet(QStringLiteral("background-color:transparent"));
    QLabel *lb_name = OutsideText::createLabel(p_dirName);
    // The label carries copies of both strings as dynamic properties; the signal and the getters
    // use the members instead.
    lb_name->setProperty("dirName", p_dirName);
    lb_name->setProperty("dirPath", p_dirPath);
    lb_name->setStyleSheet(QStringLiteral("font-size:16px;color:#FFFFFF;background-color:transparent"));

    auto *hl_name = new QHBoxLayout(this);
    hl_name->setContentsMargins(0, 0, 0, 0);
    hl_name->setSpacing(0);
    hl_name->addWidget(lb_icon);
    hl_name->addWidget(lb_name);
    setCursor(Qt::PointingHandCursor);
}

// Folder_TopDirPath takes this element out of its bar during the emit, so the element must outlive
// this handler.
void Folder_TopDirName::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    emit signal_clicked(dirName, dirPath);
}
