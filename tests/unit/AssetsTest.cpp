// The embedded layouts and pictures: every picture a layout names is there, at
// its stated size and format, and every handler fits its layout.

#include "GameFixture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

namespace lindora::testing {
namespace {

// Reads the fixed BMP header and returns its bits-per-pixel field, the little-endian 16-bit value
// at bytes 28 and 29: bytes 0x18, 0x00 give 24. An unopenable or shorter-than-30-byte file returns
// 0, so the caller's check against 24 fails instead of reading past the data.
int bitsPerPixelOfBmp(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(30);
    return header.size() < 30 ? 0 : uchar(header[28]) | (uchar(header[29]) << 8);
}

// Gathers the form's own picture and icon, then each element's picture, skipping empty names; a
// name used twice is listed and checked twice.
std::vector<std::string> picturesNamedBy(const FormLayout& layout)
{
    std::vector<std::string> names;
    for (const std::string& name : {layout.picture, layout.icon}) {
        if (!name.empty())
            names.push_back(name);
    }
    for (const ElementLayout& element : layout.elements) {
        if (!element.picture.empty())
            names.push_back(element.picture);
    }
    return names;
}

TEST(Assets, EveryFormHasItsLayout)
{
    auto runtime = Runtime::withEmbeddedAssets();
    // Forms Form1 through Form24 must each have a layout; a throw fails the check, and the
    // streamed number tells which form.
    for (int number = 1; number <= 24; ++number)
        EXPECT_NO_THROW(runtime->layout("Form" + std::to_string(number))) << number;
}

TEST(Assets, EveryPictureALayoutNamesIsEmbeddedAtItsStatedSizeAndFormat)
{
    auto runtime = Runtime::withEmbeddedAssets();
    for (const FormLayout& layout : runtime->layouts()) {
        for (const std::string& name : picturesNamedBy(layout)) {
            const PictureInfo* info = runtime->pictures().find(name);
            ASSERT_NE(info, nullptr) << layout.name << " names " << name;
            QImageReader reader(QString::fromStdString(info->resourcePath()));
            // The format is what the reader reports for the resource's data, taken before reading,
            // and is then held against the format the picture info states.
            const std::string format = reader.format().toStdString();
            const QImage picture = reader.read();
            ASSERT_FALSE(picture.isNull()) << name << ": " << reader.errorString().toStdString();
            EXPECT_EQ(picture.width(), info->width) << name;
            EXPECT_EQ(picture.height(), info->height) << name;
            // Qt reports JPEG data as "jpeg", so a stated "jpg" is matched against that name.
            if (info->format == "jpg")
                EXPECT_EQ(format, "jpeg") << name;
            if (info->format == "bmp") {
                EXPECT_EQ(format, "bmp") << name;
                // Beyond decoding as BMP, the header itself must say 24 bits per pixel.
                EXPECT_EQ(bitsPerPixelOfBmp(info->resourcePath()), 24) << name;
            }
        }
    }
}

TEST(Assets, CursorsAreThirtyTwoPixelsWithTheirHotSpots)
{
    auto runtime = Runtime::withEmbeddedAssets();
    const std::pair<const char*, std::pair<int, int>> cursors[] = {
        {"cursor_look", {7, 7}}, {"cursor_take", {7, 7}},      {"cursor_talk", {7, 7}},
        {"cursor_walk", {7, 7}}, {"cursor_crosshair", {6, 7}},
    };
    // Each cursor must be 32 by 32 with an alpha channel, and its stored hot spot must match the
    // table.
    for (const auto& [name, hotSpot] : cursors) {
        const PictureInfo& info = runtime->pictures().at(name);
        const QImage picture(QString::fromStdString(info.resourcePath()));
        EXPECT_EQ(picture.size(), QSize(32, 32)) << name;
        EXPECT_TRUE(picture.hasAlphaChannel()) << name;
        EXPECT_EQ(std::make_pair(info.hotX, info.hotY), hotSpot) << name;
    }
}

TEST(Assets, UnstretchedImagesTakeTheirPicturesSizeAsDesigned)
{
    auto runtime = Runtime::withEmbeddedAssets();
    for (const FormLayout& layout : runtime->layouts()) {
        for (const ElementLayout& element : layout.elements) {
            // Stretched images and images without a picture may take any size, so only the rest
            // are checked.
            if (element.kind != ElementKind::Image || element.picture.empty() || element.stretch)
                continue;
            const PictureInfo& info = runtime->pictures().at(element.picture);
            // A picture's pixels times 15 give the element's size in twips: a 128-pixel-wide
            // picture needs a width of 1920.
            EXPECT_EQ(element.rect.width, info.width * 15.0f) << layout.name << "." << element.name;
            EXPECT_EQ(element.rect.height, info.height * 15.0f) << layout.name << "." << element.name;
        }
    }
}

TEST(Assets, EveryHandlerOfTheGameFitsItsLayout)
{
    auto runtime = Runtime::withEmbeddedAssets();
    // Any exception while binding the game's handlers to the embedded layouts fails this test.
    EXPECT_NO_THROW(bindGame(*runtime));
}

} // namespace
} // namespace lindora::testing
