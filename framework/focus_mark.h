#pragma once

#include <QPointer>
#include <QWidget>

// The focus shown on controls whose style shows none (a calendar's days, a default button,
// which looks the same with and without it): a frame in the highlight colour along the inside
// of the control that has the focus, above it, letting the mouse through.
class FocusMark : public QWidget
{
public:
    explicit FocusMark(QWidget* window);
    // Frames the control, or nothing when it is null.
    void Frame(QWidget* control);
    QWidget* Framed() const { return m_control; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> m_control;
};
