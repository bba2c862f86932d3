#include "icon.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

// A calendar page in a few solid colours, as a 16-colour icon would have them: a red binding
// strip with two rings, a white page and a grid of days with one day marked.
QPixmap DrawCalendar(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const double unit = size / 32.0;
    const QRectF page(2 * unit, 4 * unit, 28 * unit, 26 * unit);
    painter.setPen(QPen(QColor(0, 0, 0), unit));
    painter.setBrush(QColor(255, 255, 255));
    painter.drawRect(page);
    painter.setBrush(QColor(192, 0, 0));
    painter.drawRect(QRectF(page.left(), page.top(), page.width(), 7 * unit));
    painter.setBrush(QColor(128, 128, 128));
    for (const double x : { 9.0, 21.0 })
        painter.drawRect(QRectF(x * unit, 1 * unit, 2 * unit, 6 * unit));
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            const bool marked = row == 2 && column == 3;
            painter.setBrush(marked ? QColor(0, 0, 192) : QColor(128, 128, 128));
            painter.drawRect(
                QRectF((5 + column * 5) * unit, (14 + row * 4) * unit, 3 * unit, 2.5 * unit));
        }
    }
    return pixmap;
}

} // namespace

QIcon ProgramIcon()
{
    QIcon icon;
    // Also drawn for screens of twice the density, rather than scaled up from the pixels.
    for (const int size : { 32, 48, 64, 96 })
        icon.addPixmap(DrawCalendar(size));
    return icon;
}
