#pragma once

#include <QPixmap>
#include <QString>

// A button glyph bitmap holds its images side by side, each as wide as the bitmap is
// tall: image 0 for the normal and pressed states, image 1 for the disabled state.
// Returns image `index` of the bitmap at `resourcePath` with its olive (128,128,0)
// pixels made fully transparent, or a null pixmap if there is no such image.
QPixmap glyphImage(const QString &resourcePath, int index);
