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

// A font by its name, size in points and style (the rest plain).
inline Font makeFont(const std::string &name, double size, bool bold, bool italic = false)
{
    Font f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}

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

// Where a font's glyphs are drawn: the pixel size of the face that draws them, and the pen's
// offset from the text's top-left corner to the baseline. A monospaced font keeps every
// printable ASCII character inside the band of its em that Courier New's own glyphs occupy,
// below the internal leading and above the em's last two rows (at 20 points the 25 rows from 4
// to 28, the rows the text grid erases and moves); the substitute's glyphs are taller, so it is
// drawn a little smaller and lower. Other fonts draw at their own size on their own baseline.
struct GlyphPlacement {
    int facePixels = 0;
    int dx = 0;       // from the cell's left edge to the pen
    int baseline = 0; // from the text's top to the baseline
};
GlyphPlacement glyphPlacement(const Font &f);
// The rows of the em a monospaced font's glyphs are kept in, relative to the text's top:
// [first, first + count).
struct GlyphBand {
    int first = 0;
    int count = 0;
};
GlyphBand monospacedBand(const Font &f);
// The face that draws a font's glyphs: qfont at the placement's pixel size.
QFont drawingFont(const Font &f);

// The lesson font (Courier New) has raised characters at some codes where Windows-1252 has
// quotation marks, dashes and letters: the raised digits 0 to 9 (143 to 152), m, n, p, a point
// and a plus (153 to 157), a minus (130), parentheses (179, 180) and x (220). Each is its
// ordinary character in a face 0.7 times the size, at the top of the character's cell as the
// text grid's raised exponents stand, and never beyond the rows the grid erases. Other fonts,
// and the lesson font's other codes, keep the Windows-1252 characters.
struct RaisedCharacter {
    char base = 0; // the ordinary character drawn raised
    Font face;     // the smaller face it is drawn in
    int dx = 0;    // from the cell's top-left corner to where the smaller text is drawn
    int dy = 0;
};
std::optional<RaisedCharacter> raisedCharacter(const Font &f, unsigned char c);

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
