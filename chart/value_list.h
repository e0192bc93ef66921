#pragma once
#include "chart/change_notifier.h"

#include <QString>

#include <vector>

enum TChartListOrder { loNone, loAscending, loDescending };

// One column of numbers of a series (the X or the Y values). Values are
// stored as added and read times Multiplier; the statistics are a cache
// refreshed on the first read after a change.
class TChartValueList {
public:
    TChartValueList(TChangeNotifier* notifier, const QString& name);
    TChartValueList(const TChartValueList&) = delete;
    TChartValueList& operator=(const TChartValueList&) = delete;

    QString Name() const { return fName; }
    void SetName(const QString& value);
    TChartListOrder Order() const { return fOrder; }
    void SetOrder(TChartListOrder value);
    double Multiplier() const { return fMultiplier; }
    // A change marks the statistics dirty and requests a repaint.
    void SetMultiplier(double value);
    bool DateTime() const { return fDateTime; }
    void SetDateTime(bool value);
    QString ValueSource() const { return fValueSource; }
    void SetValueSource(const QString& value);
    double TempValue() const { return fTempValue; }
    void SetTempValue(double value) { fTempValue = value; }

    // Insert where Order puts the value; equal values keep their insertion
    // order (the new one goes after them). Returns the index.
    int InsertOrdered(double value);
    void InsertAt(int index, double value);
    double ValueAt(int index) const
    {
        return fValues[static_cast<std::size_t>(index)] * fMultiplier;
    }
    int Count() const { return static_cast<int>(fValues.size()); }
    void Delete(int index);
    void ClearAll();

    double Lowest();
    double Highest();
    double Sum();
    double SumOfMagnitudes();
    void RefreshStats();

private:
    void Repaint();

    TChangeNotifier* fNotifier;
    QString fName;
    TChartListOrder fOrder = loNone;
    double fMultiplier = 1.0;
    bool fDateTime = false;
    QString fValueSource;
    double fTempValue = 0;
    std::vector<double> fValues;
    double fLowest = 0;
    double fHighest = 0;
    double fSum = 0;
    double fSumOfMagnitudes = 0;
    bool fStatsDirty = true;
};
