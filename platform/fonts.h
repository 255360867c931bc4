#pragma once

// Fonts of the program, by their original names, mapped onto fonts this system has; sizes in
// points become pixels at 96 dots per inch by our own arithmetic, never from the screen.

#include <QFont>
#include <QString>

#include <optional>
#include <string>

namespace platform {

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25; // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;

    bool operator==(const Font &) const = default;
};

namespace fonts {

// Courier New -> Liberation Mono; Arial, MS Sans Serif, Tahoma, Verdana -> Liberation Sans;
// Times New Roman -> Liberation Serif; Symbol -> DejaVu Sans (through symbolToUnicode).
QString familyFor(const std::string &name);
bool isSymbolFont(const std::string &name);
bool isMonospaced(const std::string &name);

// Character height (em) in pixels for a size in points at 96 dpi, rounded as the original does.
int pixelSize(double points);

// A QFont for drawing: exact pixel size, no antialiasing, no hinting surprises.
QFont qfont(const Font &f);

// Advance of one character in pixels: monospaced fonts place each character in a fixed cell
// (Courier New bold 20 is exactly 16), proportional fonts use the font's own advance.
int charAdvance(const Font &f, unsigned char c);
int textWidth(const Font &f, const std::string &text);
int textHeight(const Font &f); // line height in pixels
int ascent(const Font &f);

// Windows-1252 <-> Unicode. toCp1252 gives nullopt when a character has no Windows-1252 code.
QString fromCp1252(const std::string &bytes);
QChar fromCp1252(unsigned char c);
std::optional<std::string> toCp1252(const QString &text);

// The Symbol font's codes as Unicode (112 pi, 165 infinity, 174 right arrow, ...).
QChar symbolToUnicode(unsigned char c);

} // namespace fonts
} // namespace platform
