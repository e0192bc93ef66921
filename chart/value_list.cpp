#include "chart/value_list.h"

#include "chart/chart_types.h"

#include <cmath>

TChartValueList::TChartValueList(TChangeNotifier* notifier, const QString& name)
    : fNotifier(notifier)
    , fName(name)
{ }

void TChartValueList::Repaint()
{
    if (fNotifier)
        fNotifier->Changed();
}

void TChartValueList::SetName(const QString& value)
{
    if (StoreChanged(fName, value))
        Repaint();
}

void TChartValueList::SetOrder(TChartListOrder value)
{
    if (StoreChanged(fOrder, value))
        Repaint();
}

void TChartValueList::SetMultiplier(double value)
{
    if (!StoreChanged(fMultiplier, value))
        return;
    fStatsDirty = true;
    Repaint();
}

void TChartValueList::SetDateTime(bool value)
{
    if (StoreChanged(fDateTime, value))
        Repaint();
}

void TChartValueList::SetValueSource(const QString& value)
{
    if (StoreChanged(fValueSource, value))
        Repaint();
}

// Ascending: walk back from the end past every larger value, so equal values
// keep their insertion order. Descending mirrors it.
int TChartValueList::InsertOrdered(double value)
{
    fStatsDirty = true;
    int index = Count();
    if (fOrder == loAscending) {
        while (index > 0 && value < fValues[static_cast<std::size_t>(index - 1)])
            --index;
    } else if (fOrder == loDescending) {
        while (index > 0 && value > fValues[static_cast<std::size_t>(index - 1)])
            --index;
    }
    fValues.insert(fValues.begin() + index, value);
    return index;
}

void TChartValueList::InsertAt(int index, double value)
{
    fStatsDirty = true;
    fValues.insert(fValues.begin() + index, value);
}

void TChartValueList::Delete(int index)
{
    fStatsDirty = true;
    fValues.erase(fValues.begin() + index);
}

void TChartValueList::ClearAll()
{
    fStatsDirty = true;
    fValues.clear();
}

void TChartValueList::RefreshStats()
{
    fLowest = fHighest = fSum = fSumOfMagnitudes = 0;
    for (int i = 0; i < Count(); ++i) {
        const double v = ValueAt(i);
        if (i == 0) {
            fLowest = fHighest = v;
        } else if (v < fLowest) {
            fLowest = v;
        } else if (v > fHighest) {
            fHighest = v;
        }
        fSum += v;
        fSumOfMagnitudes += std::fabs(v);
    }
    fStatsDirty = false;
}

double TChartValueList::Lowest()
{
    if (fStatsDirty)
        RefreshStats();
    return fLowest;
}

double TChartValueList::Highest()
{
    if (fStatsDirty)
        RefreshStats();
    return fHighest;
}

double TChartValueList::Sum()
{
    if (fStatsDirty)
        RefreshStats();
    return fSum;
}

double TChartValueList::SumOfMagnitudes()
{
    if (fStatsDirty)
        RefreshStats();
    return fSumOfMagnitudes;
}
