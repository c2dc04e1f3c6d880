/*
 * Implements QLayout's item list and its height-for-width calls over one private pass, doLayout,
 * which either measures or places. Items added are owned here until takeAt gives them up.
 */
#pragma once
// Layout that places its items left to right and wraps them into rows.
#include <QLayout>
#include <QList>
#include <QStyle>

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget *parent, int p_margin = -1, int p_hSpacing = -1, int p_vSpacing = -1);
    explicit FlowLayout(int p_margin = -1, int p_hSpacing = -1, int p_vSpacing = -1);
    ~FlowLayout() override;

    void setSpacing(int p_hSpacing, int p_vSpacing);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    // The caller owns the item returned; null for an index out of range.
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;

private:
    // Returns the height needed, margins included; moves the items only with p_flagPlace.
    int doLayout(const QRect &p_rect, bool p_flagPlace) const;
    int spacingFor(int p_stored, QStyle::PixelMetric p_metric, Qt::Orientation p_orientation,
                   QLayoutItem *p_item) const;

    QList<QLayoutItem *> m_items;
    // -1 while not set; 0 is a real spacing and puts items edge to edge.
    int m_hSpace;
    int m_vSpace;
};
