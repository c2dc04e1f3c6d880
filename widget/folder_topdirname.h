#pragma once
// One element of the folder path bar: a folder icon and the folder's name.
// A press reports the folder's name and path.
#include <QString>
#include <QWidget>

class Folder_TopDirName : public QWidget
{
    Q_OBJECT
public:
    Folder_TopDirName(QString p_dirName, QString p_dirPath, QWidget *parent = nullptr);

    QString getDirName() const { return dirName; }
    QString getDirPath() const { return dirPath; }

signals:
    void signal_clicked(QString p_dirName, QString p_dirPath);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString dirName;
    QString dirPath;
};
