#pragma once
// Multi-line text that ends in an ellipsis where it no longer fits.
#include <QFrame>
#include <QString>

class ElidedLabel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool isElided READ isElided)
public:
    explicit ElidedLabel(const QString &p_text = QString(), QWidget *parent = nullptr);

    void setText(const QString &p_text);
    const QString &text() const { return m_text; }
    bool isElided() const { return m_flagElided; }

signals:
    void elisionChanged(bool elided);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    bool m_flagElided = false;
};
