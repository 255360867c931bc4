#pragma once

#include <cstdint>

namespace platform {

// Colours are 24-bit values with red in the low byte (0x00BBGGRR), as the program stores them.
using Color = std::uint32_t;

constexpr Color rgb(int r, int g, int b)
{
    return Color(r & 0xFF) | (Color(g & 0xFF) << 8) | (Color(b & 0xFF) << 16);
}
constexpr int red(Color c) { return int(c & 0xFF); }
constexpr int green(Color c) { return int((c >> 8) & 0xFF); }
constexpr int blue(Color c) { return int((c >> 16) & 0xFF); }

// QImage::Format_RGB32 stores 0xFFRRGGBB; these convert between the two orders.
constexpr std::uint32_t toArgb(Color c)
{
    return 0xFF000000u | (Color(red(c)) << 16) | (Color(green(c)) << 8) | Color(blue(c));
}
constexpr Color fromArgb(std::uint32_t argb)
{
    return rgb(int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF));
}

namespace colors {
constexpr Color Black = rgb(0, 0, 0);
constexpr Color White = rgb(255, 255, 255);
constexpr Color Red = rgb(255, 0, 0);
constexpr Color Green = rgb(0, 255, 0);
constexpr Color Blue = rgb(0, 0, 255);
constexpr Color Yellow = rgb(255, 255, 0);
constexpr Color Magenta = rgb(255, 0, 255);
constexpr Color Cyan = rgb(0, 255, 255);

// The lesson palette: what the lesson window and the lessons paint with besides the basic colours.
constexpr Color PanelBlue = rgb(0, 0, 255);      // the lesson panel's back colour and its erases
constexpr Color LightCyan = rgb(128, 255, 255);  // answer boxes, heading boxes, rule boxes
constexpr Color PaleCyan = rgb(192, 255, 255);   // wiper boxes, the example button
constexpr Color PaleYellow = rgb(255, 255, 192); // rule charts, the hints panel
constexpr Color LightGrey = rgb(224, 224, 224);  // boxes behind worked products
} // namespace colors

} // namespace platform
