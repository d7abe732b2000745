// The numbers of the placeable Windows metafile format that both the player and the picture
// generator must agree on. Plain C++, so that tools can share it.
#pragma once

#include <cstdint>

namespace forms::wmf {

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr long long PlaceableHeaderBytes = 22;
constexpr long long MetaHeaderBytes = 18;

// The metafile header's type and version words.
constexpr std::uint16_t MemoryMetafile = 1;
constexpr std::uint16_t DiskMetafile = 2;
constexpr std::uint16_t Version100 = 0x0100;
constexpr std::uint16_t Version300 = 0x0300;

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

// Pen styles, in the low four bits of a pen's style.
constexpr std::uint16_t PenStyleMask = 0x000F;
enum PenStyle : std::uint16_t {
    PenSolid = 0,
    PenDash = 1,
    PenDot = 2,
    PenDashDot = 3,
    PenDashDotDot = 4,
    PenNull = 5,
    PenInsideFrame = 6,
};

enum BrushStyle : std::uint16_t {
    BrushSolid = 0,
    BrushNull = 1,
    BrushHatched = 2,
};

// The hatches of a hatched brush, in the format's order.
enum HatchStyle : std::uint16_t {
    HatchHorizontal = 0,
    HatchVertical = 1,
    HatchForwardDiagonal = 2,
    HatchBackwardDiagonal = 3,
    HatchCross = 4,
    HatchDiagonalCross = 5,
};

// SetBkMode: whether text and hatches fill their background.
enum BackgroundMode : std::uint16_t {
    BackgroundTransparent = 1,
    BackgroundOpaque = 2,
};

// SetPolyFillMode.
enum PolyFillMode : std::uint16_t {
    FillAlternate = 1,
    FillWinding = 2,
};

// SetTextAlign: where the reference point lies on the text, across and up or down.
enum TextAlign : std::uint16_t {
    AlignLeft = 0x0000,
    AlignRight = 0x0002,
    AlignCenter = 0x0006,
    AlignTop = 0x0000,
    AlignBottom = 0x0008,
    AlignBaseline = 0x0018,
};
constexpr std::uint16_t AlignHorizontalMask = 0x0006;
constexpr std::uint16_t AlignVerticalMask = 0x0018;

} // namespace forms::wmf
