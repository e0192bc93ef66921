#include "ui/jpeg_picture.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// A JPEG pixel is close to, not equal to, what was drawn.
constexpr int kTolerance = 10;

bool Near(QRgb actual, QColor expected)
{
    return std::abs(qRed(actual) - expected.red()) <= kTolerance
        && std::abs(qGreen(actual) - expected.green()) <= kTolerance
        && std::abs(qBlue(actual) - expected.blue()) <= kTolerance;
}

// The message of the error that DecodeJpeg raises on the data, or an empty
// string when they decode.
std::string DecodeError(const QByteArray& data)
{
    try {
        DecodeJpeg(data);
    } catch (const JpegPictureException& e) {
        return e.what();
    }
    return {};
}

struct StoredPictureCase {
    const char* path;
    int width;
    int height;
    QPoint pixel;
    QColor colour; // as drawn by scripts/make_pictures.sh
};

std::ostream& operator<<(std::ostream& out, const StoredPictureCase& c)
{
    return out << c.path;
}

class StoredPicture : public testing::TestWithParam<StoredPictureCase> { };

TEST_P(StoredPicture, DecodesToItsSizeAndColours)
{
    const StoredPictureCase& c = GetParam();
    const QImage image = DecodeJpeg(PictureResource(QString::fromLatin1(c.path)));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(c.width, c.height));
    const QRgb pixel = image.pixel(c.pixel);
    EXPECT_TRUE(Near(pixel, c.colour)) << QColor(pixel).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Pictures, StoredPicture,
    testing::Values(
        // The paper of the title page, left of the title.
        StoredPictureCase {
            ":/pictures/form2.jpg", 578, 899, QPoint(60, 120), QColor(0xf3, 0xeb, 0xd6)},
        // The top of the dark blue background gradient.
        StoredPictureCase {
            ":/pictures/about.jpg", 425, 462, QPoint(5, 5), QColor(0x0b, 0x1e, 0x3a)}));

// Encodes a flat picture of one colour with libjpeg itself.
QByteArray EncodeFlat(
    J_COLOR_SPACE space, int components, std::vector<JSAMPLE> colour, bool progressive)
{
    constexpr JDIMENSION kWidth = 24;
    constexpr JDIMENSION kHeight = 16;
    jpeg_compress_struct info {};
    jpeg_error_mgr error {};
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row;
    for (JDIMENSION x = 0; x < kWidth; ++x)
        row.insert(row.end(), colour.begin(), colour.end());
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    QByteArray data(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return data;
}

struct EncodedCase {
    const char* name;
    J_COLOR_SPACE space;
    std::vector<JSAMPLE> colour;
    bool progressive;
    QColor expected;
};

std::ostream& operator<<(std::ostream& out, const EncodedCase& c)
{
    return out << c.name;
}

class EncodedPicture : public testing::TestWithParam<EncodedCase> { };

TEST_P(EncodedPicture, DecodesToRgb32)
{
    const EncodedCase& c = GetParam();
    const auto components = static_cast<int>(c.colour.size());
    const QImage image = DecodeJpeg(EncodeFlat(c.space, components, c.colour, c.progressive));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.size(), QSize(24, 16));
    for (const QPoint p : {QPoint(0, 0), QPoint(23, 15), QPoint(12, 8)})
        EXPECT_TRUE(Near(image.pixel(p), c.expected))
            << QColor(image.pixel(p)).name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(ColourSpaces, EncodedPicture,
    testing::Values(EncodedCase {"grayscale", JCS_GRAYSCALE, {90}, false, QColor(90, 90, 90)},
        EncodedCase {"rgb", JCS_RGB, {200, 40, 20}, false, QColor(200, 40, 20)},
        EncodedCase {"progressive", JCS_RGB, {20, 60, 220}, true, QColor(20, 60, 220)}));

// Damaged copies of the About picture, and other data that is no picture.
QByteArray AboutPicture()
{
    return PictureResource(QStringLiteral(":/pictures/about.jpg"));
}

// The first frame header (SOF0, FF C0) claiming 65500 x 65500 pixels.
QByteArray WithHugeFrame(QByteArray data)
{
    const qsizetype sof = data.indexOf(QByteArray("\xFF\xC0", 2));
    for (qsizetype i = sof + 5; i < sof + 9; i += 2) {
        data[i] = char(0xFF);
        data[i + 1] = char(0xDC);
    }
    return data;
}

QByteArray WithGarbageStart(QByteArray data)
{
    data.replace(0, 16, QByteArray(16, 'G'));
    return data;
}

struct DamageCase {
    const char* name;
    std::function<QByteArray()> data;
    const char* reason; // part of libjpeg's message, or of our own
};

std::ostream& operator<<(std::ostream& out, const DamageCase& c)
{
    return out << c.name;
}

class DamagedPicture : public testing::TestWithParam<DamageCase> { };

TEST_P(DamagedPicture, IsRefusedWithAClearError)
{
    const DamageCase& c = GetParam();
    const std::string error = DecodeError(c.data());
    EXPECT_EQ(error.rfind("Cannot read picture: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Damage, DamagedPicture,
    testing::Values(
        DamageCase {"truncated_half", [] { return AboutPicture().left(AboutPicture().size() / 2); },
            "Premature end of JPEG file"},
        DamageCase {"truncated_before_last_bytes", [] { return AboutPicture().chopped(2); },
            "Premature end of JPEG file"},
        DamageCase {"truncated_progressive",
            [] {
                return EncodeFlat(JCS_RGB, 3, {1, 2, 3}, true).chopped(40);
            },
            "Premature end of JPEG file"},
        DamageCase {
            "header_only", [] { return AboutPicture().left(300); }, "Premature end of JPEG file"},
        DamageCase {
            "garbage_header", [] { return WithGarbageStart(AboutPicture()); }, "Not a JPEG file"},
        DamageCase {"zero_bytes", [] { return QByteArray(); }, "Empty input file"},
        DamageCase {"start_marker_only", [] { return QByteArray("\xFF\xD8", 2); },
            "Premature end of JPEG file"},
        DamageCase {"text", [] { return QByteArray("not a picture at all"); }, "Not a JPEG file"},
        DamageCase {"huge_frame", [] { return WithHugeFrame(AboutPicture()); },
            "picture too large (65500 x 65500)"},
        DamageCase {"cmyk",
            [] {
                return EncodeFlat(JCS_CMYK, 4, {0, 0, 0, 0}, false);
            },
            "Unsupported color conversion request"}));

TEST(PictureResource, MissingResourceIsAClearError)
{
    try {
        PictureResource(QStringLiteral(":/pictures/none.jpg"));
        FAIL() << "no error";
    } catch (const JpegPictureException& e) {
        EXPECT_STREQ(e.what(), "Cannot read picture: no stored picture :/pictures/none.jpg");
    }
}

} // namespace
