#pragma once

// Where an image button puts its picture, caption and focus rectangle. Plain arithmetic, so
// that it is tested without painting.

// A rectangle by its edges, right and bottom not included. It is neither clipped nor
// normalised: a far edge may lie before the near one.
struct CRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const CRect&) const = default;
};

enum ImageButtonStyle : unsigned {
    IBS_TEXT = 0x01,          // a caption area
    IBS_IMAGE_RIGHT = 0x02,   // picture at the right edge
    IBS_IMAGE_VCENTER = 0x04, // picture centred vertically, caption beside it
    IBS_IMAGE_BOTTOM = 0x08,  // picture at the bottom (not with IBS_IMAGE_VCENTER)
    IBS_IMAGE_HCENTER = 0x10, // picture centred horizontally
    IBS_TEXT_FOCUS = 0x20,    // focus rectangle around the caption area
};

struct ImageButtonLayout
{
    CRect image;
    CRect text;  // empty without IBS_TEXT
    CRect focus; // empty without IBS_TEXT
};

// For a client area of width by height and a picture of imageWidth by imageHeight.
ImageButtonLayout LayOutImageButton(
    unsigned style, int width, int height, int imageWidth, int imageHeight);
