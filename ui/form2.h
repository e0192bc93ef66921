#pragma once
#include "ui/fixed_dialog.h"

#include <QByteArray>

// The information window "По данным...": the title page of the reference
// from which the property correlations come, a stored JPEG of 578 x 899 px
// shown unscaled in a fixed 572 x 893 client area, centred on the desktop.
// Created hidden at start-up, shown modally from the "Справка" menu; it has no
// controls besides its picture.
class TForm2 : public TPictureDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    // The same window over the given JPEG bytes instead of the stored picture.
    TForm2(const QByteArray& picture, QWidget* parent);
};
