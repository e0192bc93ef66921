#include "ui/jpeg_picture.h"

#include <QFile>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>

#include <csetjmp>
#include <cstdio>
#include <string>

#include <jpeglib.h>

namespace {

// Larger pictures are refused before any memory is set aside for them: a
// damaged header may claim up to 65500 x 65500 pixels (16 GiB as RGB32). Our
// own pictures are below half a megapixel.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

// libjpeg reports a fatal error through error_exit, which must not return.
// Ours formats the message and jumps back to the setjmp of the decoding step
// that is running. The frames that the jump leaves hold plain C data only:
// libjpeg's own, our callbacks', and those of the step functions below, which
// create no object with a destructor, so nothing is skipped.
struct ErrorManager {
    jpeg_error_mgr base; // first member: libjpeg holds a jpeg_error_mgr*
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

struct Decoder {
    jpeg_decompress_struct info;
    ErrorManager error;
};

void ExitWithMessage(j_common_ptr info)
{
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Level -1 is a warning: corrupt data that libjpeg would paper over, or a
// premature end of the data, after which the rest of the picture is grey.
// Higher levels are trace messages, ignored.
void EmitMessage(j_common_ptr info, int level)
{
    if (level < 0)
        ExitWithMessage(info);
}

// Each step returns false after a libjpeg error, its text in error.message.
bool ReadHeader(Decoder& d, const unsigned char* data, unsigned long size)
{
    if (setjmp(d.error.jump))
        return false;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, data, size);
    jpeg_read_header(&d.info, TRUE);
    // Grayscale stays one channel; everything else is asked for as RGB, and
    // libjpeg refuses what it cannot convert (CMYK) with its own message.
    d.info.out_color_space = d.info.jpeg_color_space == JCS_GRAYSCALE ? JCS_GRAYSCALE : JCS_RGB;
    return true;
}

bool StartDecompress(Decoder& d)
{
    if (setjmp(d.error.jump))
        return false;
    jpeg_start_decompress(&d.info);
    return true;
}

void StoreRow(const JSAMPLE* row, int channels, JDIMENSION width, QRgb* out)
{
    for (JDIMENSION x = 0; x < width; ++x, row += channels)
        out[x] = channels == 1 ? qRgb(row[0], row[0], row[0]) : qRgb(row[0], row[1], row[2]);
}

bool ReadScanlines(Decoder& d, uchar* bits, qsizetype bytesPerLine)
{
    if (setjmp(d.error.jump))
        return false;
    const JDIMENSION width = d.info.output_width;
    const int channels = d.info.output_components;
    JSAMPARRAY row = d.info.mem->alloc_sarray(reinterpret_cast<j_common_ptr>(&d.info), JPOOL_IMAGE,
        width * static_cast<JDIMENSION>(channels), 1);
    while (d.info.output_scanline < d.info.output_height) {
        auto* out = reinterpret_cast<QRgb*>(bits + bytesPerLine * d.info.output_scanline);
        jpeg_read_scanlines(&d.info, row, 1);
        StoreRow(row[0], channels, width, out);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

// Releases libjpeg's memory however decoding ends; safe on a decoder whose
// creation failed, since its memory manager pointer is then still null.
struct DecoderRelease {
    Decoder& d;
    ~DecoderRelease() { jpeg_destroy_decompress(&d.info); }
};

[[noreturn]] void Fail(const Decoder& d)
{
    throw JpegPictureException(d.error.message);
}

// Leaves the label empty and raises the error from the event loop. A copy of
// the error travels with the queued call; deleting the label cancels it.
QString EmptyAndRaiseLater(QLabel* label, const JpegPictureException& error)
{
    label->clear();
    QMetaObject::invokeMethod(
        label, [error] { throw error; }, Qt::QueuedConnection);
    return QString::fromUtf8(error.what());
}

} // namespace

JpegPictureException::JpegPictureException(const std::string& reason)
    : std::runtime_error("Cannot read picture: " + reason)
{ }

QImage DecodeJpeg(const QByteArray& data)
{
    Decoder d {};
    d.info.err = jpeg_std_error(&d.error.base);
    d.error.base.error_exit = ExitWithMessage;
    d.error.base.emit_message = EmitMessage;
    DecoderRelease release {d};

    if (!ReadHeader(d, reinterpret_cast<const unsigned char*>(data.constData()),
            static_cast<unsigned long>(data.size())))
        Fail(d);
    const long long pixels = static_cast<long long>(d.info.image_width) * d.info.image_height;
    if (pixels > kMaxPixels)
        throw JpegPictureException("picture too large (" + std::to_string(d.info.image_width)
            + " x " + std::to_string(d.info.image_height) + ")");
    if (!StartDecompress(d))
        Fail(d);
    QImage image(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
        QImage::Format_RGB32);
    if (image.isNull())
        throw JpegPictureException("not enough memory for the picture");
    if (!ReadScanlines(d, image.bits(), image.bytesPerLine()))
        Fail(d);
    return image;
}

QString ShowJpegInLabel(QLabel* label, const QByteArray& data)
{
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setScaledContents(false);
    try {
        label->setPixmap(QPixmap::fromImage(DecodeJpeg(data)));
        return {};
    } catch (const JpegPictureException& error) {
        return EmptyAndRaiseLater(label, error);
    }
}

QByteArray PictureResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw JpegPictureException("no stored picture " + path.toStdString());
    return file.readAll();
}

QString ShowPictureResource(QLabel* label, const QString& path)
{
    try {
        return ShowJpegInLabel(label, PictureResource(path));
    } catch (const JpegPictureException& error) {
        return EmptyAndRaiseLater(label, error);
    }
}
