#pragma once
// Pages that load their next page on a wheel turn past their end never get
// that turn while their content is shorter than the view (a tall window
// over a short first page). The filler watches the view and asks for more
// whenever the content does not reach past it: after the content grows,
// and after the view is shown or resized. The page's own request decides
// whether there is more and whether one is already on its way; content that
// does not grow asks nothing more, so the asking ends. Full means what the
// content's layout asks for now, not the scroll range, which the area sets
// only in a later layout pass of its own; tiles the layout has taken but
// not shown yet are waited for, since until then they take no room.
#include <QObject>

#include <functional>

class QAbstractScrollArea;
class QLayout;

class ViewportFiller : public QObject
{
    Q_OBJECT
public:
    // Child of p_area; p_requestMore is the page's wheel-down action.
    ViewportFiller(QAbstractScrollArea *p_area, std::function<void()> p_requestMore);

    // Looks again soon (once per turn of the event loop however often asked).
    void check();

protected:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override;

private:
    void checkNow();
    bool contentFillsView() const;
    bool tilesAwaitShowing() const;
    static bool layoutAwaitsShowing(const QLayout *p_layout);

    QAbstractScrollArea *area = nullptr;
    std::function<void()> requestMore;
    bool flagScheduled = false;
};
