#pragma once
#include "output/output_module.h"

#include <QString>
#include <QStringList>

// Finding and loading r717_output, the module of SVG saving and printing
// (output/output_module.h), when one of them is first asked for.

// Where the module may be, in the order tried: the file R717_OUTPUT_MODULE
// names when set (the tests' build tree), else the executable's folder (the
// build tree), then the installed library folder relative to it, then
// ../lib/r717.
QStringList OutputModuleCandidates();

// The module's functions from the first of candidates that exists; null with
// error set to a message naming the file when none exists or it cannot be
// loaded. A loaded module stays loaded.
const R717OutputModule* LoadOutputModule(const QStringList& candidates, QString& error);

// LoadOutputModule(OutputModuleCandidates(), error).
const R717OutputModule* OutputModule(QString& error);
