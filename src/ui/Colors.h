#pragma once
// Colours as the windows name them. Values are 0xRRGGBB (red in the high byte), not the BGR order of
// the original window system, so that a front end can pass them on unchanged.
#include <cstdint>

namespace ui {

using TColor = std::uint32_t;

constexpr TColor RGB(int r, int g, int b) {
    return (static_cast<TColor>(r & 0xFF) << 16) | (static_cast<TColor>(g & 0xFF) << 8) |
           static_cast<TColor>(b & 0xFF);
}
constexpr int RedOf(TColor c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
constexpr int GreenOf(TColor c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int BlueOf(TColor c) {
    return static_cast<int>(c & 0xFF);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clOlive = RGB(128, 128, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clPurple = RGB(128, 0, 128);
constexpr TColor clTeal = RGB(0, 128, 128);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clLime = RGB(0, 255, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clFuchsia = RGB(255, 0, 255);
constexpr TColor clAqua = RGB(0, 255, 255);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clMoneyGreen = RGB(192, 220, 192);
constexpr TColor clSkyBlue = RGB(166, 202, 240);
constexpr TColor clCream = RGB(255, 251, 240);
constexpr TColor clMedGray = RGB(160, 160, 164);
constexpr TColor clLtGray = clSilver;
constexpr TColor clDkGray = clGray;

// System colours, fixed to the classic desktop scheme so that headless drawings are deterministic.
constexpr TColor clBtnFace = RGB(212, 208, 200);
constexpr TColor clBtnShadow = RGB(128, 128, 128);
constexpr TColor clBtnHighlight = RGB(255, 255, 255);
constexpr TColor clBtnText = clBlack;
constexpr TColor clWindow = clWhite;
constexpr TColor clWindowText = clBlack;
constexpr TColor clWindowFrame = clBlack;
constexpr TColor clHighlight = RGB(10, 36, 106);
constexpr TColor clHighlightText = clWhite;
constexpr TColor clGrayText = RGB(128, 128, 128);
constexpr TColor clInfoBk = RGB(255, 255, 225);
constexpr TColor clInfoText = clBlack;
constexpr TColor clActiveCaption = RGB(10, 36, 106);
constexpr TColor clAppWorkSpace = RGB(128, 128, 128);

} // namespace ui
