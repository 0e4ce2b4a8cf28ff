// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

// A button glyph bitmap holds its images side by side, each as wide as the bitmap is
// tall: image 0 for the normal and pressed states, image 1 for the disabled state.
// Returns image `index` of the bitmap at `resourcePath` with its olive (128,128,0)
// pixels made fully transparent, or a null pixmap if there is no such image.
QPixmap glyphImage(const QString &resourcePath, int index);

// The same for a screen of `devicePixelRatio`: from two device pixels a point on, the
// bitmap's double-size twin ("name@2x.ext") where there is one, marked with device
// pixel ratio 2 so it takes the same room as the original. Below that, the original:
// a glyph is never shrunk, which would drop its one-pixel lines.
QPixmap glyphImage(const QString &resourcePath, int index, qreal devicePixelRatio);

// A picture for a screen of `devicePixelRatio`, chosen the same way.
QPixmap pictureForScreen(const QString &resourcePath, qreal devicePixelRatio);

// A picture read in the format its suffix names, by that format's reader alone (for
// BMP and PNG, Qt's built-in ones). Left to itself, a reader first asks every image
// format plugin whether it reads the format, loading each one (and libjpeg with the
// JPEG one) for nothing.
QImage builtInImage(const QString &path);

// The window icon, 16 to 64 pixels.
QIcon programIcon();
