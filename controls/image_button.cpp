/*
 * Paints a push button with an optional picture and a caption in the classic Windows look.
 * SetBitmap prepares one icon for the enabled look and one for the disabled; RecalcLayout stores
 * the rectangles for picture, text and focus; paintEvent gathers the widget's state and hands it
 * to DrawItem, which draws from those stored icons and rectangles. The rectangles are worked out
 * when a picture is loaded and at each resize, not while painting.
 */
#include "image_button.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionFocusRect>
#include <QtWidgets/qdrawutil.h>

#include <array>

namespace {

COLORREF FromQt(const QColor& color)
{
    return RGB(color.red(), color.green(), color.blue());
}

// A COLORREF keeps red in its lowest byte, the reverse of Qt's QRgb: 0x0000FF is pure red here.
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
    // The right and bottom edges of a CRect lie just outside it, so the differences are the width
    // and height.
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

CRect Shrunk(const CRect& rect, int by)
{
    // A small rectangle can turn inside out: 0 to 4 shrunk by 3 runs from 3 to 1. FrameRect and
    // DrawFocusRect draw nothing for such a one.
    return { rect.left + by, rect.top + by, rect.right - by, rect.bottom - by };
}

void FrameRect(QPainter& painter, const CRect& rect, const QColor& color)
{
    if (rect.right > rect.left && rect.bottom > rect.top)
        qDrawPlainRect(&painter, ToQt(rect), color);
}

// The classic look's focus rectangle, drawn by the Windows style: a dotted line in the inverse
// of the face. An empty rectangle draws nothing.
void DrawFocusRect(QPainter& painter, const CRect& rect, const QPalette& colours,
    const QStyle& classic, const QWidget* button)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    QStyleOptionFocusRect option;
    option.rect = ToQt(rect);
    option.palette = colours;
    option.state = QStyle::State_KeyboardFocusChange; // shown however the focus came
    option.backgroundColor = colours.color(QPalette::Button);
    classic.drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, button);
}

// The picture with every pixel of exactly colour replaced.
QImage Recoloured(const QImage& bitmap, COLORREF colour, QRgb replacement)
{
    // In this format each pixel is one QRgb, whatever the bitmap's own depth, which is what lets
    // the lines be read and written as QRgb below.
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb from = ToQt(colour).rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is forced to full before comparing, so only red, green and blue decide; from
            // is opaque already.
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
    // Without the ratio, a picture of twice the density would be drawn at twice its size.
    shape.setDevicePixelRatio(picture.devicePixelRatio());
    shape.fill(Qt::transparent);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // White means background here: SetBitmap turns the mask colour white in the disabled
            // icon, so neither it nor the picture's own white leaves a mark.
            if ((picture.pixel(x, y) | 0xFF000000) != qRgb(255, 255, 255))
                shape.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    const auto tinted = [&shape](const QColor& color) {
        QImage image = shape;
        QPainter tint(&image);
        // SourceIn takes the new colour but keeps the alpha already there: the black shape is
        // coloured and the rest stays transparent.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(image.rect(), color);
        return image;
    };
    // The highlight must come first, so that the shadow covers it where the two overlap.
    painter.drawImage(at + QPoint(1, 1), tinted(System(QPalette::Light)));
    painter.drawImage(at, tinted(System(QPalette::Dark)));
}

// Where bitmap resource number id is kept, and its drawing for screens of twice the density,
// named as Qt names such files.
std::array<QString, 2> BitmapFiles(int id)
{
    return { QStringLiteral(":/bitmaps/%1.bmp").arg(id),
        QStringLiteral(":/bitmaps/%1@2x.bmp").arg(id) };
}

} // namespace

CImageButton::CImageButton() : m_crText(FromQt(System(QPalette::WindowText)))
{
    m_hWnd = this;
}

BOOL CImageButton::SetImageStyle(unsigned style)
{
    // Only stored: the rectangles follow at the next successful SetBitmap or resize, so the style
    // should be set before the picture.
    m_dwImageStyle = style;
    return TRUE;
}

BOOL CImageButton::SetBitmap(int resourceId, COLORREF mask)
{
    // The old picture goes first, so a resource that cannot be read leaves the button without one,
    // not with the previous.
    m_disabledBitmap = QIcon();
    m_imageList = QIcon();
    m_bHasBitmap = FALSE;
    const std::array<QString, 2> files = BitmapFiles(resourceId);
    const QImage picture(files[0]);
    if (picture.isNull()) {
        update();
        return FALSE;
    }
    // The plain drawing alone sets the size used for layout and painting; the denser one only adds
    // detail.
    m_bmInfo = picture.size();
    for (const QImage& drawing : { picture, QImage(files[1]) }) {
        // The denser drawing may be absent; the plain one was checked above.
        if (drawing.isNull())
            continue;
        // The same mask colour becomes transparent for the enabled look and white for the disabled
        // one, because DrawEmbossed skips white.
        m_imageList.addPixmap(QPixmap::fromImage(Recoloured(drawing, mask, qRgba(0, 0, 0, 0))));
        m_disabledBitmap.addPixmap(
            QPixmap::fromImage(Recoloured(drawing, mask, qRgb(255, 255, 255))));
    }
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
    DrawItem({ state, &painter, rect() });
}

// Made when first needed: most starts draw no focus rectangle.
const QStyle& CImageButton::ClassicStyle()
{
    if (!m_classicStyle)
        m_classicStyle.reset(QStyleFactory::create(QStringLiteral("Windows")));
    // The factory gives null when it has no style of that name; the button's current style then
    // draws the focus rectangle.
    return m_classicStyle ? *m_classicStyle : *style();
}

void CImageButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    QPainter& painter = *item.painter;
    const QWidget* parent = parentWidget();
    // The caption takes the parent's font, so a font set on the button itself does not show.
    const QFont font
        = parent ? parent->font() : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const QPalette colours = QApplication::palette(); // the system's at the moment of drawing

    // QRect's right and bottom are the last pixels inside: a width of 80 from 0 gives 79, and the
    // added one makes the outer edge 80.
    const CRect rectButton = { item.rcItem.left(), item.rcItem.top(), item.rcItem.right() + 1,
        item.rcItem.bottom() + 1 };
    const bool focused = item.itemState & DRAWITEMSTRUCT::ODS_FOCUS;
    const bool disabled = item.itemState & DRAWITEMSTRUCT::ODS_DISABLED;
    const bool pushed = item.itemState & DRAWITEMSTRUCT::ODS_SELECTED;

    painter.fillRect(ToQt(rectButton), colours.color(QPalette::Button));
    // With the focus, the outermost pixel is left to the black frame and the edge moves in by one.
    const CRect rectItem = focused ? Shrunk(rectButton, 1) : rectButton;
    const CRect rectFocus = Shrunk(rectItem, 3);
    if (!pushed)
        qDrawWinPanel(&painter, ToQt(rectItem), colours); // the raised push-button edge
    // A pushed button has a flat black frame in place of the raised edge; with the focus as well,
    // two black frames lie one inside the other.
    if (!disabled) {
        if (focused)
            FrameRect(painter, rectButton, Qt::black);
        if (pushed)
            FrameRect(painter, rectItem, Qt::black);
    }
    if (focused)
        DrawFocusRect(painter, (m_dwImageStyle & IBS_TEXT_FOCUS) ? m_rectFocus : rectFocus, colours,
            ClassicStyle(), this);

    // While pushed, picture and caption move one pixel right and down; the focus rectangle stays
    // where it is.
    const int offset = pushed ? 1 : 0;
    if (m_bHasBitmap) {
        const QPoint at(m_rectImage.left + offset, m_rectImage.top + offset);
        // The device's pixel ratio lets the icon choose the denser drawing, while the place and
        // size stay in logical pixels.
        const qreal density = painter.device()->devicePixelRatioF();
        if (disabled)
            DrawEmbossed(painter, at, m_disabledBitmap.pixmap(m_bmInfo, density).toImage());
        else
            style()->drawItemPixmap(&painter, QRect(at, m_bmInfo), Qt::AlignLeft | Qt::AlignTop,
                m_imageList.pixmap(m_bmInfo, density));
    }

    const QString strCaption = text();
    // Nothing but the caption may follow this return, or it would be missing from buttons without
    // text.
    if (strCaption.isEmpty())
        return;
    painter.setFont(font);
    const QRect rectTemp = ToQt(m_rectText).translated(offset, offset);
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    const auto caption = [&](const QRect& where, const QColor& colour) {
        // drawItemText takes its colour from a palette role, so the wanted colour is put into one.
        // The text is passed as enabled even when the button is not, since the two calls below
        // make the disabled look.
        QPalette pen;
        pen.setColor(QPalette::WindowText, colour);
        style()->drawItemText(&painter, where, flags, pen, true, strCaption, QPalette::WindowText);
    };
    if (disabled) {
        // The light copy goes down first, one pixel right and down, and the grey text over it,
        // which makes the caption look engraved.
        caption(rectTemp.translated(1, 1), colours.color(QPalette::Base));
        caption(rectTemp, colours.color(QPalette::Disabled, QPalette::WindowText));
    } else {
        caption(rectTemp, ToQt(m_crText));
    }
}
