#pragma once
// The tags of one Bugs theme: a tab per theme over a grid of tag buttons;
// a tag opens the newest music-PD albums that carry it.
#include "bugs/abstractbugssubwidget.h"
#include "bugs/bugstag.h"

#include <QPointer>
#include <QVariant>

class FlowLayout;
class SegmentTabWidget;

namespace bugs {

class BugsThemesChoose : public AbstractBugsSubWidget {
    Q_OBJECT
public:
    explicit BugsThemesChoose(QWidget *parent = nullptr);

    // One theme {"opt_code", "opt_name"}; another code sets flagNeedReload.
    void setJsonObject_forData(const QJsonObject &p_jsonObj) override;
    void setActivePage_bugs() override;

    const QList<bugs::BugsTag> &tags() const { return list_tag; }

private slots:
    void slot_segmentTag_clicked(int clickedIndex);
    void slot_applyResult_tags_in_theme(QList<bugs::BugsTag> list_tag);
    void slot_tagBtnClicked();

protected:
    void setUIControl() override;

private:
    // The held theme's tab, its grid emptied, its tags asked for.
    void requestTags();
    void clearTags();

    QVariant theme_code;
    QString theme_name;
    QList<bugs::BugsTag> list_tag;
    SegmentTabWidget *segmentTab = nullptr;
    FlowLayout *flowLayout_tags = nullptr;
    QPointer<ProcBugsAPI> tagClient;
};

} // namespace bugs
