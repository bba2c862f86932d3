#include "image_button.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QtWidgets/qdrawutil.h>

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
    if (rect.right > rect.left && rect.bottom > rect.top)
        qDrawPlainRect(&painter, ToQt(rect), color);
}

// The classic look's focus rectangle, drawn by the Windows style: a dotted line in the inverse
// of the face. An empty rectangle draws nothing.
void DrawFocusRect(
    QPainter& painter, const CRect& rect, const QStyle& classic, const QWidget* button)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    QStyleOptionFocusRect option;
    option.rect = ToQt(rect);
    option.palette = QApplication::palette();
    option.state = QStyle::State_KeyboardFocusChange; // shown however the focus came
    option.backgroundColor = System(QPalette::Button);
    classic.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, button);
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
    shape.setDevicePixelRatio(picture.devicePixelRatio());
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

// The picture of the resource, and its drawing for twice the density where there is one, each
// with the mask colour replaced.
QIcon Pictures(const QString& path, COLORREF mask, QRgb replacement)
{
    QIcon pictures;
    for (const QString& file : { path, QString(path).replace(QLatin1String(".bmp"), "@2x.bmp") }) {
        QImage picture(file);
        if (!picture.isNull())
            pictures.addPixmap(QPixmap::fromImage(Recoloured(picture, mask, replacement)));
    }
    return pictures;
}

} // namespace

QString BitmapResourcePath(int id)
{
    return QStringLiteral(":/bitmaps/%1.bmp").arg(id);
}

CImageButton::CImageButton()
    : m_crText(FromQt(System(QPalette::WindowText))),
      m_classicStyle(QStyleFactory::create(QStringLiteral("Windows")))
{
    m_hWnd = this;
}

BOOL CImageButton::SetImageStyle(unsigned style)
{
    m_dwImageStyle = style;
    return TRUE;
}

BOOL CImageButton::SetBitmap(int resourceId, COLORREF mask)
{
    m_hDisabledBitmap = QIcon();
    m_imageList = QIcon();
    m_bHasBitmap = FALSE;
    const QString path = BitmapResourcePath(resourceId);
    const QSize size = QImageReader(path).size();
    if (!size.isValid()) {
        update();
        return FALSE;
    }
    m_bmInfo = size;
    m_imageList = Pictures(path, mask, qRgba(0, 0, 0, 0));
    m_hDisabledBitmap = Pictures(path, mask, qRgb(255, 255, 255));
    m_bHasBitmap = TRUE;
    RecalcLayout();
    update();
    return TRUE;
}

void CImageButton::RecalcLayout()
{
    const ImageButtonLayout layout
        = LayOutImageButton(m_dwImageStyle, width(), height(), m_bmInfo.width(), m_bmInfo.height());
    m_rectImage = layout.image;
    m_rectText = layout.text;
    m_rectFocus = layout.focus;
}

void CImageButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    RecalcLayout();
}

void CImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    unsigned state = 0;
    if (hasFocus())
        state |= DRAWITEMSTRUCT::ODS_FOCUS;
    if (!isEnabled())
        state |= DRAWITEMSTRUCT::ODS_DISABLED;
    if (isDown())
        state |= DRAWITEMSTRUCT::ODS_SELECTED;
    DrawItem(
        { DRAWITEMSTRUCT::ODT_BUTTON, DRAWITEMSTRUCT::ODA_DRAWENTIRE, state, &painter, rect() });
}

void CImageButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    if (item.CtlType != DRAWITEMSTRUCT::ODT_BUTTON)
        return;
    QPainter& painter = *item.hDC;
    const QWidget* parent = parentWidget();
    const QFont font
        = parent ? parent->font() : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QPalette colours = QApplication::palette(); // the system's at the moment of drawing

    const CRect rectButton = { item.rcItem.left(), item.rcItem.top(), item.rcItem.right() + 1,
        item.rcItem.bottom() + 1 };
    const bool focused = item.itemState & DRAWITEMSTRUCT::ODS_FOCUS;
    const bool disabled = item.itemState & DRAWITEMSTRUCT::ODS_DISABLED;
    const bool pushed = item.itemState & DRAWITEMSTRUCT::ODS_SELECTED;

    painter.fillRect(ToQt(rectButton), colours.color(QPalette::Button));
    const CRect rectItem = focused ? Shrunk(rectButton, 1) : rectButton;
    const CRect rectFocus = Shrunk(rectItem, 3);
    if (!pushed)
        qDrawWinPanel(&painter, ToQt(rectItem), colours); // the raised push-button edge
    if (!disabled) {
        if (focused)
            FrameRect(painter, rectButton, Qt::black);
        if (pushed)
            FrameRect(painter, rectItem, Qt::black);
    }
    // Drawn once for the focus and once more for a change of it, a drawing that inverts: so
    // shown when only one of the two holds.
    const bool focusChange = item.itemAction & DRAWITEMSTRUCT::ODA_FOCUS;
    if (focused != focusChange)
        DrawFocusRect(painter, (m_dwImageStyle & IBS_TEXT_FOCUS) ? m_rectFocus : rectFocus,
            m_classicStyle ? *m_classicStyle : *style(), this);

    const int offset = pushed ? 1 : 0;
    if (m_bHasBitmap) {
        const QPoint at(m_rectImage.left + offset, m_rectImage.top + offset);
        const qreal density = painter.device()->devicePixelRatioF();
        if (disabled)
            DrawEmbossed(painter, at, m_hDisabledBitmap.pixmap(m_bmInfo, density).toImage());
        else
            style()->drawItemPixmap(&painter, QRect(at, m_bmInfo), Qt::AlignLeft | Qt::AlignTop,
                m_imageList.pixmap(m_bmInfo, density));
    }

    const QString strCaption = text();
    if (strCaption.isEmpty())
        return;
    painter.setFont(font);
    const QRect rectTemp = ToQt(m_rectText).translated(offset, offset);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    const auto caption = [&](const QRect& where, const QColor& colour) {
        QPalette pen;
        pen.setColor(QPalette::WindowText, colour);
        style()->drawItemText(&painter, where, flags, pen, true, strCaption, QPalette::WindowText);
    };
    if (disabled) {
        caption(rectTemp.translated(1, 1), colours.color(QPalette::Base));
        caption(rectTemp, colours.color(QPalette::Disabled, QPalette::WindowText));
    } else {
        caption(rectTemp, ToQt(m_crText));
    }
}
