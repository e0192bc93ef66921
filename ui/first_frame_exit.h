#pragma once
// Start-up measurement: with R717_EXIT_AFTER_FIRST_FRAME=1 in the environment
// a program ends as soon as its first frame is on the screen, so that the
// time from process start to the first frame can be taken from outside
// (bench/startup_compare.sh). Without the variable nothing changes.
#include <functional>

class QWidget;

// Runs action once, back in the event loop after widget's first paint: by
// then the frame that holds the widget has been handed to the window system.
void AfterFirstPaint(QWidget& widget, std::function<void()> action);

// True when R717_EXIT_AFTER_FIRST_FRAME is 1.
bool ExitAfterFirstFrameAsked();

// When asked for, ends the process with status 0 right after widget's first
// paint, without destroying the windows: tearing down is not part of
// starting up.
void ExitAfterFirstFrameIfAsked(QWidget& widget);
