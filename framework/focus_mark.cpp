/*
 * An overlay child of the window that Frame places over one control and paintEvent outlines.
 */
#include "focus_mark.h"

#include <QPainter>

namespace {

constexpr int kWidth = 2; // pixels

} // namespace

FocusMark::FocusMark(QWidget* window) : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusMark::Frame(QWidget* control)
{
    m_control = control;
    if (!control) {
        hide();
        return;
    }
    // The position is copied once, so a control moved later needs Frame again.
    setGeometry(QRect(control->mapTo(parentWidget(), QPoint(0, 0)), control->size()));
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kWidth));
    painter.setBrush(Qt::NoBrush);
    // Half of the 2-pixel pen falls outside its path; an inset of 1 keeps it whole.
    const qreal inset = kWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 2, 2);
}
