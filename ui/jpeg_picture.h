#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

#include <stdexcept>

class QLabel;

// A JPEG picture that cannot be decoded: corrupt, truncated, empty, of an
// unsupported colour space or of an unreasonable size. The message reads
// "Cannot read picture: <reason>", the reason being libjpeg's own text.
class JpegPictureException : public std::runtime_error {
public:
    explicit JpegPictureException(const std::string& reason);
};

// Decodes a baseline or progressive JPEG with libjpeg into a Format_RGB32
// image; grayscale and YCbCr/RGB pictures are read. libjpeg's warnings (such
// as a premature end of the data) count as errors, so a damaged picture is
// refused whole and never shown half grey. Throws JpegPictureException.
QImage DecodeJpeg(const QByteArray& data);

// The bytes of a picture stored among the program's resources
// (":/pictures/about.jpg"); throws JpegPictureException if there is none.
QByteArray PictureResource(const QString& path);

// Show a picture in `label`, unscaled from its top-left corner and clipped by
// the label. A picture that cannot be had or decoded leaves the label empty
// and its error is raised later, from the event loop (a queued call on the
// label), where the application's error box reports it: the window holding
// the label is still created. Both return that error's message, or an empty
// text when the picture shows.
//
// ShowJpegInLabel decodes the given bytes; ShowPictureResource those of a
// picture stored among the program's resources (":/pictures/about.jpg").
QString ShowJpegInLabel(QLabel* label, const QByteArray& data);
QString ShowPictureResource(QLabel* label, const QString& path);
