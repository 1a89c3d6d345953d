#pragma once

#include <QPaintDevice>

#include <climits>
#include <optional>

// The metrics of a square paint device that only records what is drawn on
// it: `side` pixels a side at `dpi` dots per inch, one device pixel a pixel;
// nothing for the metrics the device leaves to QPaintDevice.
inline std::optional<int> recordingDeviceMetric(QPaintDevice::PaintDeviceMetric metric, int side, int dpi)
{
    switch (metric) {
    case QPaintDevice::PdmWidth:
    case QPaintDevice::PdmHeight:
        return side;
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
        return dpi;
    case QPaintDevice::PdmDepth:
        return 32;
    case QPaintDevice::PdmNumColors:
        return INT_MAX;
    case QPaintDevice::PdmDevicePixelRatio:
        return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    default:
        return std::nullopt;
    }
}
