#pragma once
// An icon whose image files are read when a pixmap of some size is first
// asked for, and then only the file that size is taken from. Reading and
// decoding the program icon's files cost more at start-up than anything
// else before the window exists; Qt's offscreen platform never asks for the
// icon, and the X11 platform asks only for the sizes up to 64 px, so the
// 256 px picture is not decoded until something wants it.
#include <QIcon>
#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

#include <map>

class DeferredIconEngine : public QIconEngine {
public:
    struct File {
        QString path;
        QSize size; // of the picture in the file
    };

    explicit DeferredIconEngine(QList<File> files);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The icon of the one file that Qt's own file icon would take a pixmap
    // of the size from: the smallest picture not smaller than the size, else
    // the largest.
    const QIcon& IconFor(const QSize& size);

    QList<File> files_;
    std::map<int, QIcon> loaded_; // by index into files_
};

// A QIcon of the files, each read when first needed.
QIcon DeferredIcon(QList<DeferredIconEngine::File> files);
