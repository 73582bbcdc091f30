// The up-down control of the toolbars: two arrows without a buddy window, as the control reports
// them in its default range: the upper arrow a change of -1, the lower one +1. Held down, an
// arrow repeats.
#pragma once

#include <QWidget>

class QToolButton;

class CSpinButtonCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CSpinButtonCtrl(QWidget* parent = nullptr);

    QToolButton* UpArrow() const { return m_up; }
    QToolButton* DownArrow() const { return m_down; }

signals:
    // UDN_DELTAPOS: -1 for the upper arrow, +1 for the lower one.
    void deltaPos(int delta);

private:
    QToolButton* m_up;
    QToolButton* m_down;
};
