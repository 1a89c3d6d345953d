#pragma once

class QImage;

// Puts an image on the system clipboard as image data and as PNG bytes
// ("image/png"), both carrying the resolution `dpi`. Must be called on the
// GUI thread; false when there is no clipboard, the image is empty or the
// PNG could not be made.
bool copyImageToClipboard(const QImage& image, int dpi);
