#include "ui/deferred_icon_engine.h"

#include <algorithm>
#include <utility>

namespace {

int Area(const QSize& size)
{
    return size.width() * size.height();
}

} // namespace

DeferredIconEngine::DeferredIconEngine(QList<File> files)
    : files_(std::move(files))
{
    std::stable_sort(files_.begin(), files_.end(),
        [](const File& a, const File& b) { return Area(a.size) < Area(b.size); });
}

// Qt's file icon compares areas, so that is done here too.
const QIcon& DeferredIconEngine::IconFor(const QSize& size)
{
    static const QIcon none;
    if (files_.isEmpty())
        return none;
    const auto fits = std::find_if(files_.cbegin(), files_.cend(),
        [&size](const File& file) { return Area(file.size) >= Area(size); });
    const auto chosen = static_cast<int>(
        fits == files_.cend() ? files_.size() - 1 : std::distance(files_.cbegin(), fits));
    auto [entry, added] = loaded_.try_emplace(chosen);
    if (added)
        entry->second.addFile(files_[chosen].path, files_[chosen].size);
    return entry->second;
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // At the device pixel ratio 1: QIcon::pixmap() has already multiplied
    // the size by the screen's ratio when it asks this engine.
    return IconFor(size).pixmap(size, 1.0, mode, state);
}

void DeferredIconEngine::paint(
    QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    IconFor(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return IconFor(size).actualSize(size, mode, state);
}

// The pictures are of the normal mode and the off state, as QIcon::addFile
// stores them by default.
QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off)
        for (const File& file : files_)
            sizes << file.size;
    return sizes;
}

QIconEngine* DeferredIconEngine::clone() const
{
    return new DeferredIconEngine(*this);
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

bool DeferredIconEngine::isNull()
{
    return files_.isEmpty();
}

QIcon DeferredIcon(QList<DeferredIconEngine::File> files)
{
    return QIcon(new DeferredIconEngine(std::move(files)));
}
