#pragma once

#include "image_button_layout.h"
#include "wnd.h"

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include <cstdint>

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
        ODT_BUTTON = 4,
        ODA_DRAWENTIRE = 0x1,
        ODA_SELECT = 0x2,
        ODA_FOCUS = 0x4,
        ODS_SELECTED = 0x1,
        ODS_DISABLED = 0x4,
        ODS_FOCUS = 0x10,
    };
    unsigned CtlType;
    unsigned itemAction;
    unsigned itemState;
    QPainter* hDC;
    QRect rcItem;
};

// A push button that draws a picture, with the mask colour transparent, and an optional
// caption, in every state itself. Attached to a button of a dialog, it takes over that button's
// painting.
class CImageButton : public QObject, public CButton
{
public:
    CImageButton();

    void Attach(QWidget* widget) override;

    BOOL SetImageStyle(unsigned style);
    // Loads bitmap resource number resourceId; FALSE, and no picture, when there is none.
    BOOL SetBitmap(int resourceId, COLORREF mask);
    void RecalcLayout();
    void DrawItem(const DRAWITEMSTRUCT& item);

    QImage m_bitmap;
    QSize m_bmInfo;
    QImage m_hDisabledBitmap; // the mask colour made white
    QPixmap m_imageList;      // the mask colour transparent
    BOOL m_bHasBitmap = FALSE;
    unsigned m_dwImageStyle = IBS_TEXT | IBS_IMAGE_VCENTER | IBS_TEXT_FOCUS;
    CRect m_rectImage;
    CRect m_rectText;
    CRect m_rectFocus;
    COLORREF m_crText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Paint();
    void Invalidate();
};

// Where bitmap resource number id is kept.
QString BitmapResourcePath(int id);
