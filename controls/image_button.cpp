#include "image_button.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>

namespace {

COLORREF FromQt(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

QColor ToQt(COLORREF color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
        static_cast<int>((color >> 16) & 0xFF));
}

QColor System(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    return QApplication::palette().color(group, role);
}

QRect ToQt(const CRect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

CRect Shrunk(const CRect& rect, int by)
{
    return { rect.left + by, rect.top + by, rect.right - by, rect.bottom - by };
}

void FrameRect(QPainter& painter, const CRect& rect, const QColor& color)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRect(rect.left, rect.top, rect.right - rect.left, 1);
    painter.drawRect(rect.left, rect.bottom - 1, rect.right - rect.left, 1);
    painter.drawRect(rect.left, rect.top, 1, rect.bottom - rect.top);
    painter.drawRect(rect.right - 1, rect.top, 1, rect.bottom - rect.top);
}

// A raised push-button edge, two pixels deep: light above and left, dark below and right.
void DrawRaisedEdge(QPainter& painter, const CRect& rect)
{
    const auto line = [&painter](const QColor& color, int x1, int y1, int x2, int y2) {
        painter.setPen(color);
        painter.drawLine(x1, y1, x2, y2);
    };
    const int l = rect.left, t = rect.top, r = rect.right - 1, b = rect.bottom - 1;
    line(System(QPalette::Light), l, t, r - 1, t);
    line(System(QPalette::Light), l, t, l, b - 1);
    line(System(QPalette::Shadow), l, b, r, b);
    line(System(QPalette::Shadow), r, t, r, b);
    line(System(QPalette::Midlight), l + 1, t + 1, r - 2, t + 1);
    line(System(QPalette::Midlight), l + 1, t + 1, l + 1, b - 2);
    line(System(QPalette::Dark), l + 1, b - 1, r - 1, b - 1);
    line(System(QPalette::Dark), r - 1, t + 1, r - 1, b - 1);
}

// A dotted rectangle that inverts the pixels under it, so that drawing it twice removes it.
// An empty rectangle draws nothing.
void DrawFocusRect(QPainter& painter, const CRect& rect)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    painter.save();
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(QColor(255, 255, 255));
    for (int x = rect.left; x < rect.right; x += 2) {
        painter.drawPoint(x, rect.top);
        painter.drawPoint(x, rect.bottom - 1);
    }
    for (int y = rect.top + 2; y < rect.bottom - 1; y += 2) {
        painter.drawPoint(rect.left, y);
        painter.drawPoint(rect.right - 1, y);
    }
    painter.restore();
}

// The picture with every pixel of exactly colour replaced.
QImage Recoloured(const QImage& bitmap, COLORREF colour, QRgb replacement)
{
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb from = ToQt(colour).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xFF000000) == from)
                line[x] = replacement;
        }
    }
    return image;
}

// The embossed rendering of a disabled picture: every pixel that is not white, once in the
// highlight colour one pixel right and down, then in the shadow colour in place.
void DrawEmbossed(QPainter& painter, const QPoint& at, const QImage& picture)
{
    QImage shape(picture.size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) | 0xFF000000) != qRgb(255, 255, 255))
                shape.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    const auto tinted = [&shape](const QColor& color) {
        QImage image = shape;
        QPainter tint(&image);
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), color);
        return image;
    };
    painter.drawImage(at + QPoint(1, 1), tinted(System(QPalette::Light)));
    painter.drawImage(at, tinted(System(QPalette::Dark)));
}

} // namespace

QString BitmapResourcePath(int id)
{
    return QStringLiteral(":/bitmaps/%1.bmp").arg(id);
}

CImageButton::CImageButton() : m_crText(FromQt(System(QPalette::WindowText))) { }

void CImageButton::Attach(QWidget* widget)
{
    CButton::Attach(widget);
    widget->installEventFilter(this);
    RecalcLayout();
}

BOOL CImageButton::SetImageStyle(unsigned style)
{
    m_dwImageStyle = style;
    return TRUE;
}

BOOL CImageButton::SetBitmap(int resourceId, COLORREF mask)
{
    if (m_bHasBitmap) {
        m_hDisabledBitmap = QImage();
        m_imageList = QPixmap();
        m_bitmap = QImage();
        m_bHasBitmap = FALSE;
    }
    const QString path = BitmapResourcePath(resourceId);
    if (!m_bitmap.load(path)) {
        Invalidate();
        return FALSE;
    }
    m_bmInfo = m_bitmap.size();
    m_imageList = QPixmap::fromImage(Recoloured(m_bitmap, mask, qRgba(0, 0, 0, 0)));
    m_bHasBitmap = TRUE;
    m_hDisabledBitmap = Recoloured(m_bitmap, mask, qRgb(255, 255, 255));
    RecalcLayout();
    Invalidate();
    return TRUE;
}

void CImageButton::RecalcLayout()
{
    if (!m_hWnd)
        return;
    const ImageButtonLayout layout = LayOutImageButton(
        m_dwImageStyle, m_hWnd->width(), m_hWnd->height(), m_bmInfo.width(), m_bmInfo.height());
    m_rectImage = layout.image;
    m_rectText = layout.text;
    m_rectFocus = layout.focus;
}

void CImageButton::Invalidate()
{
    if (m_hWnd)
        m_hWnd->update();
}

bool CImageButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_hWnd)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        Paint();
        return true;
    case QEvent::Resize:
        RecalcLayout();
        Invalidate();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::PaletteChange:
        Invalidate();
        break;
    default:
        break;
    }
    return false;
}

void CImageButton::Paint()
{
    auto* button = static_cast<QAbstractButton*>(m_hWnd);
    QPainter painter(button);
    unsigned state = 0;
    if (button->hasFocus())
        state |= DRAWITEMSTRUCT::ODS_FOCUS;
    if (!button->isEnabled())
        state |= DRAWITEMSTRUCT::ODS_DISABLED;
    if (button->isDown())
        state |= DRAWITEMSTRUCT::ODS_SELECTED;
    DrawItem({ DRAWITEMSTRUCT::ODT_BUTTON, DRAWITEMSTRUCT::ODA_DRAWENTIRE, state, &painter,
        button->rect() });
}

void CImageButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    if (item.CtlType != DRAWITEMSTRUCT::ODT_BUTTON)
        return;
    QPainter& painter = *item.hDC;
    const QWidget* parent = m_hWnd ? m_hWnd->parentWidget() : nullptr;
    const QFont font
        = parent ? parent->font() : QFontDatabase::systemFont(QFontDatabase::GeneralFont);

    const CRect rectButton = { item.rcItem.left(), item.rcItem.top(), item.rcItem.right() + 1,
        item.rcItem.bottom() + 1 };
    const bool focused = item.itemState & DRAWITEMSTRUCT::ODS_FOCUS;
    const bool disabled = item.itemState & DRAWITEMSTRUCT::ODS_DISABLED;
    const bool pushed = item.itemState & DRAWITEMSTRUCT::ODS_SELECTED;

    painter.fillRect(ToQt(rectButton), System(QPalette::Button));
    const CRect rectItem = focused ? Shrunk(rectButton, 1) : rectButton;
    const CRect rectFocus = Shrunk(rectItem, 3);
    if (!pushed)
        DrawRaisedEdge(painter, rectItem);
    if (!disabled) {
        if (focused)
            FrameRect(painter, rectButton, Qt::black);
        if (pushed)
            FrameRect(painter, rectItem, Qt::black);
    }
    const CRect& focusRect = (m_dwImageStyle & IBS_TEXT_FOCUS) ? m_rectFocus : rectFocus;
    if (item.itemState & DRAWITEMSTRUCT::ODS_FOCUS)
        DrawFocusRect(painter, focusRect);
    if (item.itemAction & DRAWITEMSTRUCT::ODA_FOCUS)
        DrawFocusRect(painter, focusRect);

    const int offset = pushed ? 1 : 0;
    if (m_bHasBitmap) {
        const QPoint at(m_rectImage.left + offset, m_rectImage.top + offset);
        if (disabled)
            DrawEmbossed(painter, at, m_hDisabledBitmap);
        else
            painter.drawPixmap(at, m_imageList);
    }

    const QString strCaption = m_hWnd ? static_cast<QAbstractButton*>(m_hWnd)->text() : QString();
    if (strCaption.isEmpty())
        return;
    painter.setFont(font);
    QRect rectTemp = ToQt(m_rectText).translated(offset, offset);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    if (disabled) {
        painter.setPen(System(QPalette::Base));
        painter.drawText(rectTemp.translated(1, 1), flags, strCaption);
        painter.setPen(System(QPalette::WindowText, QPalette::Disabled));
        painter.drawText(rectTemp, flags, strCaption);
    } else {
        painter.setPen(ToQt(m_crText));
        painter.drawText(rectTemp, flags, strCaption);
    }
}
