/*
 * Checks where LayOutImageButton puts a button's picture, caption and focus rectangle, from tables
 * that pair a style and sizes with the expected edges. The first test settles the picture; the
 * second keeps it at 25 by 19 and follows the caption, whose place depends on where the picture
 * went, and the focus rectangle around it.
 */
#include "image_button_layout.h"

#include <gtest/gtest.h>

namespace {

TEST(ImageButtonLayout, PlacesThePictureAsItsStyleSays)
{
    struct Case
    {
        const char* name;
        unsigned style;
        int width, height, imageWidth, imageHeight;
        CRect image;
    };
    // A centred picture starts at half the spare room, rounded down: in 80 by 40 that is left 27
    // and top 10. In the first case half would be 3, raised to 4. At the right a margin of 6 is
    // kept, 40 - 25 - 6 = 9, and the left edge may fall below zero: a width of 20 gives -11.
    const Case cases[] = {
        { "centred both ways, raised to 4", 0x35, 32, 26, 25, 19, { 4, 4, 29, 23 } },
        { "centred vertically", 0x25, 32, 26, 25, 19, { 6, 4, 31, 23 } },
        { "top left", 0x01, 32, 26, 25, 19, { 6, 6, 31, 25 } },
        { "centred in a big button", 0x35, 80, 40, 25, 19, { 27, 10, 52, 29 } },
        { "bottom, at least 6 down", IBS_IMAGE_BOTTOM, 40, 20, 25, 19, { 6, 6, 31, 25 } },
        { "bottom", IBS_IMAGE_BOTTOM, 40, 40, 25, 19, { 6, 15, 31, 34 } },
        { "vertical centre wins over bottom", IBS_IMAGE_VCENTER | IBS_IMAGE_BOTTOM, 40, 40, 25, 19,
            { 6, 10, 31, 29 } },
        { "no room to centre vertically", IBS_IMAGE_VCENTER, 40, 19, 25, 19, { 6, 6, 31, 25 } },
        { "right", IBS_IMAGE_RIGHT, 40, 30, 25, 19, { 9, 6, 34, 25 } },
        { "centring wins over right", IBS_IMAGE_RIGHT | IBS_IMAGE_HCENTER, 40, 30, 25, 19,
            { 7, 6, 32, 25 } },
        { "right when as wide as the picture", IBS_IMAGE_RIGHT | IBS_IMAGE_HCENTER, 25, 30, 25, 19,
            { -6, 6, 19, 25 } },
        { "right when narrower", IBS_IMAGE_RIGHT | IBS_IMAGE_HCENTER, 20, 30, 25, 19,
            { -11, 6, 14, 25 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageButtonLayout layout
            = LayOutImageButton(c.style, c.width, c.height, c.imageWidth, c.imageHeight);
        EXPECT_EQ(layout.image, c.image);
        // A button without a caption has nothing to frame, so both other rectangles must be empty.
        if (!(c.style & IBS_TEXT)) {
            EXPECT_EQ(layout.text, CRect {});
            EXPECT_EQ(layout.focus, CRect {});
        }
    }
}

TEST(ImageButtonLayout, PutsTheCaptionBesideBelowOrAboveThePictureUnclipped)
{
    struct Case
    {
        const char* name;
        unsigned style;
        int width, height;
        CRect text;
        CRect focus;
    };
    // In the first case the picture ends at 29, so the text starts 6 further on, at 35, and ends 6
    // before the button's edge, at 26. The focus rectangle is the text's, grown by 2 on each side.
    const Case cases[] = {
        // The dialog's own buttons: the focus rectangle's right edge lies before its left.
        { "beside, centred, too narrow", 0x35, 32, 26, { 35, 6, 26, 20 }, { 33, 4, 28, 22 } },
        { "beside", 0x25, 80, 30, { 37, 6, 74, 24 }, { 35, 4, 76, 26 } },
        { "beside, picture right", IBS_TEXT | IBS_IMAGE_VCENTER | IBS_IMAGE_RIGHT, 80, 30,
            { 6, 6, 43, 24 }, { 4, 4, 45, 26 } },
        { "below the picture", IBS_TEXT, 60, 50, { 6, 31, 54, 44 }, { 4, 29, 56, 46 } },
        { "above a picture at the bottom", IBS_TEXT | IBS_IMAGE_BOTTOM, 60, 50, { 6, 6, 54, 19 },
            { 4, 4, 56, 21 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageButtonLayout layout = LayOutImageButton(c.style, c.width, c.height, 25, 19);
        EXPECT_EQ(layout.text, c.text);
        EXPECT_EQ(layout.focus, c.focus);
    }
}

} // namespace
