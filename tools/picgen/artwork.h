// The program's artwork, each picture drawn and encoded in its file format.
#pragma once

#include <QByteArray>

namespace picgen {

QByteArray bannerBitmap();   // 350 x 100, 24 bits per pixel
QByteArray victoryBitmap();  // 464 x 267, 24 bits per pixel
QByteArray windowMetafile(); // the game window's background, 2520 x 1800 twips
QByteArray statusMetafile(); // behind the clock, total and hint labels, 2520 x 1800 twips
QByteArray boardMetafile();  // behind the number boxes, 6120 x 3960 twips
QByteArray programIcon();    // one 32 x 32 image of 16 colours
QByteArray aboutIcon();      // 32 x 32 in 16, 16 and 2 colours

} // namespace picgen
