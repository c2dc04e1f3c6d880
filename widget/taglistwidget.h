#pragma once
// Wrapping row of "#tag" buttons; a click reports the tag's number.
#include <QStringList>
#include <QWidget>

class FlowLayout;

class TagListWidget : public QWidget {
    Q_OBJECT
public:
    explicit TagListWidget(QWidget *parent = nullptr);

    void addTag(const QString &p_name);
    void setTagList(const QStringList &p_names);
    void clearTags();

signals:
    void signal_clickedTags(int tag_index);

private slots:
    void slot_btnTagClicked();

private:
    FlowLayout *m_flow;
    int m_count = 0;
};
