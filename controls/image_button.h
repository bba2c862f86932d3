#pragma once

#include "image_button_layout.h"
#include "wnd.h"

#include <QIcon>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QStyle>

#include <cstdint>
#include <memory>

class QPainter;

using COLORREF = std::uint32_t; // 0x00BBGGRR
constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>(red) | static_cast<COLORREF>(green) << 8
        | static_cast<COLORREF>(blue) << 16;
}

// What the button is asked to draw.
struct DRAWITEMSTRUCT
{
    enum : unsigned {
        ODS_SELECTED = 0x1,
        ODS_DISABLED = 0x4,
        ODS_FOCUS = 0x10,
    };
    unsigned itemState;
    QPainter* painter;
    QRect rcItem;
};

// A push button that draws a picture, with the mask colour transparent, and an optional
// caption, in every state itself, in the classic look: raised when up, flat with a black frame
// when pushed, a black outline when it has the focus, the picture embossed when disabled. It is
// its own control: a dialog gives it for an owner-drawn button of its template.
class CImageButton : public QPushButton, public CButton
{
public:
    CImageButton();

    BOOL SetImageStyle(unsigned style);
    // Loads bitmap resource number resourceId, with its drawing for screens of twice the
    // density where there is one; FALSE, and no picture, when there is none.
    BOOL SetBitmap(int resourceId, COLORREF mask);
    void RecalcLayout();
    void DrawItem(const DRAWITEMSTRUCT& item);

    QSize m_bmInfo;
    QIcon m_disabledBitmap; // the mask colour made white
    QIcon m_imageList;      // the mask colour transparent
    BOOL m_bHasBitmap = FALSE;
    unsigned m_dwImageStyle = IBS_TEXT | IBS_IMAGE_VCENTER | IBS_TEXT_FOCUS;
    CRect m_rectImage;
    CRect m_rectText;
    CRect m_rectFocus;
    COLORREF m_crText;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const QStyle& ClassicStyle();

    std::unique_ptr<QStyle> m_classicStyle; // Qt's Windows style, the classic look's
};
