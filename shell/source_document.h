// The source view's text: a template's bytes decoded for display, shaded by
// what DedeCMS will do with each part (ReadEngineView), and the map from the
// byte offsets of findings to positions in the displayed text. Built off the
// GUI thread, in one pass over the bytes.
//
// The displayed text has one character (one or two UTF-16 units) per
// character as the checker counts them: a line break (LF, CR LF or a lone
// CR) becomes one LF, an invalid byte U+FFFD, a control character its
// Control Picture (U+2400 ...), so lines and columns agree with the findings.
// A UTF-8 byte-order mark is not shown.
#pragma once

#include "dedecms/checks/engine_view.h"
#include "dedecms/reading/template_engine.h"
#include "text/text_locator.h"

#include <QFont>
#include <QRgb>
#include <QString>

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QTextDocument;

namespace zentaro {

// One kind of shading, as the source view paints it and the legend names it.
struct ShadeStyle {
    dedecms::EngineSpanKind kind;
    QRgb background;
    const char* words;        // the legend's words
    const char* explanation;  // the legend's tooltip
};

// Every kind, in the legend's order.
std::span<const ShadeStyle> ShadeStyles();
const ShadeStyle& ShadeStyleOf(dedecms::EngineSpanKind kind);

// The selected finding and the line it stands on are drawn as frames and
// marks, not fills, so that the shading under them stays readable: the
// finding framed and underlined, its line outlined and marked in the line
// numbers. Dark colours, far in lightness from every shade.
inline constexpr QRgb kFindingOutline = 0x6a1b9a;
inline constexpr QRgb kCurrentLineMark = 0x37474f;

struct LoadedSource {
    std::string bytes;  // the file as stored (or the piece of text)
    text::Encoding encoding = text::Encoding::Utf8;
    std::size_t contentHash = 0;
    QString problem;  // set when there is no text to show, and why
    std::unique_ptr<QTextDocument> document;  // plain text with character formats, no layout yet
    std::size_t lines = 0;
    std::vector<int> lineStarts;  // each line's first position in the displayed text
    // Over `bytes`, counting columns as the displayed text does (UTF-16).
    // Asked on one thread at a time: the loading one, then the GUI thread.
    std::unique_ptr<text::TextLocator> locator;

    LoadedSource();
    ~LoadedSource();

    // The position of the character holding `offset` in the displayed text
    // (an offset inside a multi-byte character or a CR LF is that
    // character's place); with `after`, the place after that character
    // unless `offset` starts one: the end of a range that ends there.
    int PositionOf(std::size_t offset, bool after = false) const;
};

struct SourceRequest {
    bool piece = false;  // a piece of text rather than a file
    std::string path;    // the file to read
    std::string text;    // the piece (UTF-8)
    // What the check decided for the file: the source view decodes and
    // shades it the same way, not by a guess of its own.
    text::Encoding encoding = text::Encoding::Utf8;
    dedecms::TemplateEngine engine = dedecms::TemplateEngine::Page;
    QFont font;
};

// Larger files are checked but not shown: a text document of that size
// would take too long to lay out and too much memory.
inline constexpr std::size_t kMaxShownBytes = 16u << 20;

// Reads the file (or takes the piece), decodes it and shades it. Runs on any
// thread; the document is returned without a thread, for the view to take.
std::unique_ptr<LoadedSource> LoadSource(const SourceRequest& request);

}  // namespace zentaro
