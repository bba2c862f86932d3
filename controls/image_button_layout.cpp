/*
 * Places the picture first, since the caption and focus rectangle are measured from its final
 * edges. Each works from the arguments alone, without clipping, so a small button can give
 * rectangles that are inverted or reach past its edges.
 */
#include "image_button_layout.h"

#include <algorithm>

namespace {

constexpr int kMargin = 6;      // between the edge and the picture or caption
constexpr int kFocusMargin = 4; // between the edge and the focus rectangle

} // namespace

ImageButtonLayout LayOutImageButton(
    unsigned style, int width, int height, int imageWidth, int imageHeight)
{
    ImageButtonLayout layout;
    CRect& image = layout.image;
    image = { kMargin, kMargin, kMargin + imageWidth, kMargin + imageHeight };
    if (style & IBS_IMAGE_RIGHT) {
        image.left = width - imageWidth - kMargin;
        image.right = image.left + imageWidth;
    }
    if (style & IBS_IMAGE_VCENTER) {
        // With no room to spare the picture keeps its top at kMargin. Height 40 and picture 16
        // leave 24, so it spans 12 to 28.
        if (const int room = height - imageHeight; room > 0) {
            image.top = std::max(room / 2, kFocusMargin);
            image.bottom = image.top + imageHeight;
        }
    } else if (style & IBS_IMAGE_BOTTOM) {
        image.top = std::max(height - imageHeight - kMargin, kMargin);
        image.bottom = image.top + imageHeight;
    }
    // Comes after the right-edge case and overrides it when there is room.
    if (style & IBS_IMAGE_HCENTER) {
        if (const int room = width - imageWidth; room > 0) {
            image.left = std::max(room / 2, kFocusMargin);
            image.right = image.left + imageWidth;
        }
    }
    if (!(style & IBS_TEXT))
        return layout;

    CRect& text = layout.text;
    // Filled whether or not IBS_TEXT_FOCUS is set.
    CRect& focus = layout.focus;
    if (style & IBS_IMAGE_VCENTER) {
        text.top = kMargin;
        text.bottom = height - kMargin;
        focus.top = kFocusMargin;
        focus.bottom = height - kFocusMargin;
    } else if (style & IBS_IMAGE_BOTTOM) {
        text.top = kMargin;
        // Height 60 and picture 16 put the picture's top at 38, so the caption spans 6 to 32.
        text.bottom = image.top - kMargin;
        focus.top = kFocusMargin;
        focus.bottom = image.top - kFocusMargin;
    } else {
        text.top = image.bottom + kMargin;
        text.bottom = height - kMargin;
        focus.top = image.bottom + kFocusMargin;
        focus.bottom = height - kFocusMargin;
    }
    // IBS_IMAGE_RIGHT moves the caption to the left only here; a picture above or below leaves it
    // the full width.
    if ((style & IBS_IMAGE_VCENTER) && (style & IBS_IMAGE_RIGHT)) {
        text.left = kMargin;
        text.right = image.left - kMargin;
        focus.left = kFocusMargin;
        focus.right = image.left - kFocusMargin;
    } else if (style & IBS_IMAGE_VCENTER) {
        text.left = image.right + kMargin;
        text.right = width - kMargin;
        focus.left = image.right + kFocusMargin;
        focus.right = width - kFocusMargin;
    } else {
        text.left = kMargin;
        text.right = width - kMargin;
        focus.left = kFocusMargin;
        focus.right = width - kFocusMargin;
    }
    return layout;
}
