#include "chart/series_marks.h"

TSeriesMarkPosition* TSeriesMarksPositions::Position(int index)
{
    if (index < 0 || index >= static_cast<int>(fPositions.size())
        || !fPositions[static_cast<std::size_t>(index)])
        return nullptr;
    return &*fPositions[static_cast<std::size_t>(index)];
}

void TSeriesMarksPositions::Store(int index, const TSeriesMarkPosition& position)
{
    if (index < 0)
        return;
    if (index >= static_cast<int>(fPositions.size()))
        fPositions.resize(static_cast<std::size_t>(index) + 1);
    fPositions[static_cast<std::size_t>(index)] = position;
}

TSeriesMarks::TSeriesMarks(TChangeNotifier* notifier)
    : fNotifier(notifier)
{
    const auto notify = [this] { Repaint(); };
    fArrow.SetOnChange(notify);
    fFrame.SetOnChange(notify);
    fFont.SetOnChange(notify);
}

void TSeriesMarks::Repaint()
{
    if (fNotifier)
        fNotifier->Changed();
}

void TSeriesMarks::SetVisible(bool value)
{
    if (StoreChanged(fVisible, value))
        Repaint();
}

void TSeriesMarks::SetStyle(TSeriesMarksStyle value)
{
    if (StoreChanged(fStyle, value))
        Repaint();
}

void TSeriesMarks::SetArrowLength(int value)
{
    if (StoreChanged(fArrowLength, value))
        Repaint();
}

void TSeriesMarks::SetBackColor(TColor value)
{
    if (StoreChanged(fBackColor, value))
        Repaint();
}

void TSeriesMarks::SetTransparent(bool value)
{
    if (StoreChanged(fTransparent, value))
        Repaint();
}

void TSeriesMarks::SetClip(bool value)
{
    if (StoreChanged(fClip, value))
        Repaint();
}
