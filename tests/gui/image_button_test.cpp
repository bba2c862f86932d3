// The image button's drawing, rendered offscreen and read at telling pixels.
#include "image_button.h"
#include "main_window.h"
#include "resource.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <set>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
const QRgb kGreen = qRgb(0, 160, 0);

QRgb System(QPalette::ColorRole role)
{
    return QApplication::palette().color(role).rgb();
}

class ImageButton : public ::testing::Test
{
protected:
    // A button of width by height showing the right arrow (25 by 19), with a caption.
    void Make(int width, int height, unsigned style, const QString& caption = QString())
    {
        m_button.setParent(&m_parent);
        m_button.setText(caption);
        m_button.resize(width, height);
        m_button.SetImageStyle(style);
        ASSERT_EQ(m_button.SetBitmap(IDB_COPY_1TO2, kWhite), TRUE);
    }

    // Drawn as on a screen of the density.
    QImage Draw(unsigned state, int density = 1)
    {
        QImage image(m_button.size() * density, QImage::Format_RGB32);
        image.setDevicePixelRatio(density);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        m_button.DrawItem({ state, &painter, m_button.rect() });
        return image;
    }

    // Where the arrow's shaft is green, relative to the picture's corner.
    QPoint Shaft() const
    {
        return QPoint(m_button.m_rectImage.left + 6, m_button.m_rectImage.top + 9);
    }
    // A white corner of the picture, which the face shows through.
    QPoint MaskCorner() const
    {
        return QPoint(m_button.m_rectImage.left, m_button.m_rectImage.top);
    }

    QWidget m_parent;
    CImageButton m_button;
};

TEST_F(ImageButton, UpIsRaisedWithThePictureOverTheFace)
{
    Make(32, 26, 0x35);
    EXPECT_EQ(m_button.m_rectImage, (CRect { 4, 4, 29, 23 }));
    const QImage up = Draw(0);
    EXPECT_EQ(up.pixel(0, 0), System(QPalette::Light));
    EXPECT_EQ(up.pixel(31, 25), System(QPalette::Shadow));
    EXPECT_EQ(up.pixel(Shaft()), kGreen);
    EXPECT_EQ(up.pixel(MaskCorner()), System(QPalette::Button)) << "the mask colour is clear";
}

TEST_F(ImageButton, PushedIsFlatFramedAndMovedByOnePixel)
{
    Make(32, 26, 0x35);
    const QImage up = Draw(0);
    const QImage pushed = Draw(DRAWITEMSTRUCT::ODS_SELECTED);
    EXPECT_EQ(pushed.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(pushed.pixel(31, 25), qRgb(0, 0, 0));
    EXPECT_EQ(pushed.pixel(1, 1), System(QPalette::Button)) << "no raised edge";
    EXPECT_EQ(pushed.pixel(Shaft() + QPoint(1, 1)), kGreen);
    // The picture's left edge moved right: where its first column was, the face shows.
    const QPoint tip(m_button.m_rectImage.left + 2, m_button.m_rectImage.top + 8);
    EXPECT_EQ(up.pixel(tip), kGreen);
    EXPECT_EQ(pushed.pixel(tip + QPoint(-1, 0)), System(QPalette::Button));
}

TEST_F(ImageButton, FocusedHasAnOutlineAndOneFocusRectangle)
{
    Make(80, 30, 0x25, QStringLiteral("Copy"));
    const CRect focus = m_button.m_rectFocus;
    ASSERT_EQ(focus, (CRect { 35, 4, 76, 26 }));
    const QImage focused = Draw(DRAWITEMSTRUCT::ODS_FOCUS);
    EXPECT_EQ(focused.pixel(0, 0), qRgb(0, 0, 0)) << "the outline";
    EXPECT_EQ(focused.pixel(1, 1), System(QPalette::Light)) << "the raised edge inside it";
    // Dotted, in the inverse of the face: of two pixels side by side on its edge, one each.
    const QRgb face = System(QPalette::Button);
    const QRgb inverse = qRgb(255 - qRed(face), 255 - qGreen(face), 255 - qBlue(face));
    const auto edge = [&focus](const QImage& image) {
        return std::set<QRgb> { image.pixel(focus.left, focus.top),
            image.pixel(focus.left + 1, focus.top) };
    };
    EXPECT_EQ(edge(focused), (std::set<QRgb> { face, inverse }));
    EXPECT_EQ(edge(Draw(0)), std::set<QRgb> { face }) << "no rectangle without the focus";
}

TEST_F(ImageButton, DisabledShowsAnEmbossedPictureAndNoFrame)
{
    Make(32, 26, 0x35);
    const QImage disabled = Draw(DRAWITEMSTRUCT::ODS_DISABLED | DRAWITEMSTRUCT::ODS_FOCUS);
    EXPECT_EQ(disabled.pixel(0, 0), System(QPalette::Button)) << "no black outline";
    EXPECT_EQ(disabled.pixel(1, 1), System(QPalette::Light));
    EXPECT_EQ(disabled.pixel(Shaft()), System(QPalette::Dark));
    EXPECT_EQ(disabled.pixel(MaskCorner()), System(QPalette::Button));
    for (int y = 0; y < disabled.height(); ++y) {
        for (int x = 0; x < disabled.width(); ++x)
            ASSERT_NE(disabled.pixel(x, y), kGreen) << x << ", " << y;
    }
}

// On a screen of twice the density the picture is its own drawing for it, pixel for pixel, not
// the normal one's pixels doubled; the mask colour is clear at both.
TEST_F(ImageButton, DrawsTheFinerPictureAtTwiceTheDensity)
{
    Make(32, 26, 0x35);
    for (const int density : { 1, 2 }) {
        SCOPED_TRACE(density);
        const QImage button = Draw(0, density);
        const QImage picture = QImage(density == 1 ? QStringLiteral(":/bitmaps/157.bmp")
                                                   : QStringLiteral(":/bitmaps/157@2x.bmp"))
                                   .convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(picture.size(), QSize(25, 19) * density);
        const QPoint corner = QPoint(m_button.m_rectImage.left, m_button.m_rectImage.top) * density;
        int differences = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb drawn = picture.pixel(x, y) == qRgb(255, 255, 255)
                    ? System(QPalette::Button)
                    : picture.pixel(x, y);
                differences += button.pixel(corner + QPoint(x, y)) == drawn ? 0 : 1;
            }
        }
        EXPECT_EQ(differences, 0);
    }
    // The finer drawing: the head's slanting edge steps one pixel of the denser screen at a time.
    const QImage fine(QStringLiteral(":/bitmaps/157@2x.bmp"));
    const QImage normal(QStringLiteral(":/bitmaps/157.bmp"));
    EXPECT_NE(fine, normal.scaled(normal.size() * 2));
}

TEST_F(ImageButton, ABitmapThatDoesNotExistLeavesNoPicture)
{
    Make(32, 26, 0x35);
    EXPECT_EQ(m_button.SetBitmap(4711, kWhite), FALSE);
    EXPECT_EQ(m_button.m_bHasBitmap, FALSE);
    const QImage up = Draw(0);
    EXPECT_EQ(up.pixel(Shaft()), System(QPalette::Button));
}

TEST_F(MainWindow, TheCopyAndSwapButtonsShowTheirArrowsAndTheFocus)
{
    const QImage copy = Item(IDC_COPY_1TO2)->grab().toImage();
    const QImage swap = Item(IDC_SUBSTITUTE)->grab().toImage();
    const QImage back = Item(IDC_COPY_2TO1)->grab().toImage();
    const auto green = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(0, 160, 0) ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(green(copy), 50);
    EXPECT_GT(green(swap), 50);
    EXPECT_GT(green(back), 50);
    EXPECT_NE(copy, back) << "the arrows point different ways";

    Item(IDC_PICK2)->setFocus();
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Item(IDC_COPY_1TO2));
    EXPECT_EQ(Item(IDC_COPY_1TO2)->grab().toImage().pixel(0, 0), qRgb(0, 0, 0));
}

} // namespace
