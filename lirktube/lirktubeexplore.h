#pragma once
// The "explore" tab: one section per entry of the cloud's explore menu, a
// keyword entry as a flow of category buttons, a playlist entry as one row
// of its videos. A category opens its playlists, a keyword section's "View
// All" all its categories, a playlist section's "View All" all its videos.
// The menu is loaded once; after a failed load the next showing asks again.
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QWidget>

struct HttpResult;
class FlowLayout;
class QPushButton;
class QVBoxLayout;

class LirkTubeExplore : public QWidget
{
    Q_OBJECT
public:
    explicit LirkTubeExplore(QWidget *parent = nullptr);

    int sectionCount() const { return sections.size(); }
    QWidget *sectionAt(int p_section) const { return sections.value(p_section).widget; }
    QPushButton *viewAllButton(int p_section) const { return sections.value(p_section).viewAll; }
    // The category buttons of a keyword section, in menu order (none for a
    // playlist section).
    QList<QPushButton *> categoryButtons(int p_section) const;

signals:
    void signal_clickedViewAll(QJsonObject p_jsonObject);

protected:
    void showEvent(QShowEvent *p_event) override;

private slots:
    void slot_clickedViewAll();
    void slot_clickedCategory();

private:
    struct Section {
        QWidget *widget = nullptr;
        QPushButton *viewAll = nullptr;
        FlowLayout *categories = nullptr;
    };

    void requestMenu();
    void applyMenu(const HttpResult &p_result);
    void addKeywordSection(int p_index, const QString &p_name, const QJsonArray &p_categories);
    // p_place: the entry's place among the playlist entries, which is how
    // the view-all list finds the section again.
    void addPlaylistSection(int p_place, const QString &p_name, const QJsonArray &p_playlists);

    const int HTTP_MENU = 99;

    bool flagLoading = false;
    bool flagLoaded = false;
    QList<Section> sections;
    QVBoxLayout *vl_sections = nullptr;
};
