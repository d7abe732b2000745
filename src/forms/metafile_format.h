// The numbers of the placeable Windows metafile format that both the player and the picture
// generator must agree on. Plain C++, so that tools can share it.
#pragma once

#include <cstdint>

namespace forms::wmf {

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr long long PlaceableHeaderBytes = 22;
constexpr long long MetaHeaderBytes = 18;

// Record functions, as the metafile format numbers them.
enum Function : std::uint16_t {
    EndOfFile = 0x0000,
    SetBkColor = 0x0201,
    SetBkMode = 0x0102,
    SetPolyFillMode = 0x0106,
    SetTextAlign = 0x012E,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    MoveTo = 0x0214,
    LineTo = 0x0213,
    Rectangle = 0x041B,
    RoundRect = 0x061C,
    Ellipse = 0x0418,
    Polygon = 0x0324,
    Polyline = 0x0325,
    TextOut = 0x0521,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    CreatePenIndirect = 0x02FA,
    CreateBrushIndirect = 0x02FC,
    CreateFontIndirect = 0x02FB,
    // Objects this player does not draw with, which still take their place in the object table.
    CreatePalette = 0x00F7,
    CreatePatternBrush = 0x01F9,
    DibCreatePatternBrush = 0x0142,
    CreateRegion = 0x06FF,
};

} // namespace forms::wmf
