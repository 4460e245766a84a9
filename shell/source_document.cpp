#include "source_document.h"

#include "check_results.h"
#include "dedecms/checks/fragment_check.h"
#include "dedecms/files/template_files.h"
#include "qt_text.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>

namespace zentaro {
namespace {

using dedecms::EngineSpan;
using dedecms::EngineSpanKind;

constexpr ShadeStyle kShadeStyles[] = {
    {EngineSpanKind::Tag, 0xcfe3fb, "标签", "DedeCMS 读作标签的部分：单个标签，块标签的开始和结束"},
    {EngineSpanKind::FieldTag, 0xd4f0cc, "[field:] 标签", "块标签里面读作 [field:] 的部分"},
    {EngineSpanKind::Swallowed, 0xffd8a8, "被吞掉的文字", "标签一直读到一个不是为它写的结尾，这段文字被当成了它的一部分"},
    {EngineSpanKind::Skipped, 0xdcdcdc, "被跳过的标签", "DedeCMS 丢下不处理的标签，页面上原样显示"},
    {EngineSpanKind::AfterStop, 0xe0a0a0, "停止后原样输出", "DedeCMS 在这里停止读取标签，从这里到结尾都原样输出"},
};

// The character a text document shows for one of the file: one of a line
// (a control character as its picture), so that columns stay the checker's.
char32_t Visible(char32_t c) {
    if (c == U'\n' || c == U'\t') return c;
    if (c < 0x20) return 0x2400 + c;
    if (c == 0x7F) return 0x2421;
    if (c == 0x2028 || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC) return 0xFFFD;
    return c;
}

void Append(QString& text, char32_t c) {
    if (c > 0xFFFF) {
        text.append(QChar::highSurrogate(c));
        text.append(QChar::lowSurrogate(c));
    } else {
        text.append(QChar(static_cast<char16_t>(c)));
    }
}

QString TooLargeToShow(std::uint64_t bytes) {
    return QStringLiteral("文件有 %1 MB，太大，不在这里显示源文本").arg(static_cast<double>(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
}


// The whole text as the view shows it, with where each line starts in it.
struct Decoded {
    QString text;
    std::vector<int> lineStarts{0};
};

Decoded Decode(std::string_view bytes, text::Encoding encoding, std::size_t textStart) {
    Decoded out;
    out.text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t at = textStart; at < bytes.size();) {
        const unsigned char c = static_cast<unsigned char>(bytes[at]);
        if (c == '\r' || c == '\n') {
            at += c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
            out.text.append(QChar(u'\n'));
            out.lineStarts.push_back(static_cast<int>(out.text.size()));
            continue;
        }
        if (c < 0x80) {
            Append(out.text, Visible(c));
            ++at;
            continue;
        }
        const text::TextCharacter ch = text::CharacterAt(bytes, at, encoding);
        Append(out.text, Visible(ch.codePoint));
        at += ch.size;
    }
    return out;
}

// The spans' places in the displayed text.
std::vector<std::pair<int, int>> SpanPositions(const LoadedSource& source, const std::vector<EngineSpan>& spans) {
    std::vector<std::pair<int, int>> positions;
    positions.reserve(spans.size());
    for (const EngineSpan& span : spans)
        positions.push_back({source.PositionOf(span.range.begin), source.PositionOf(span.range.end, true)});
    return positions;
}

std::unique_ptr<QTextDocument> ShadedDocument(const QString& text, const std::vector<EngineSpan>& spans,
                                              const std::vector<std::pair<int, int>>& spanPositions,
                                              const QFont& font) {
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(font);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    document->setDefaultTextOption(option);
    document->setPlainText(text);

    std::array<QTextCharFormat, static_cast<std::size_t>(EngineSpanKind::AfterStop) + 1> formats;
    for (const ShadeStyle& style : kShadeStyles)
        formats[static_cast<std::size_t>(style.kind)].setBackground(QColor::fromRgb(style.background));
    // One edit block: the cursor leaves working out its place on screen
    // (there is no layout yet) until the end.
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const auto [from, to] = spanPositions[i];
        if (from >= to) continue;
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(formats[static_cast<std::size_t>(spans[i].kind)]);
    }
    cursor.endEditBlock();
    // The view's layout, and a text layout for every line made here rather
    // than on the GUI thread: the view visits every line once when it takes
    // the document, and making them is most of that visit.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document.get()));
    for (QTextBlock block = document->firstBlock(); block.isValid(); block = block.next()) block.layout();
    return document;
}

}  // namespace

std::span<const ShadeStyle> ShadeStyles() { return kShadeStyles; }

const ShadeStyle& ShadeStyleOf(EngineSpanKind kind) {
    for (const ShadeStyle& style : kShadeStyles)
        if (style.kind == kind) return style;
    return kShadeStyles[0];
}

LoadedSource::LoadedSource() = default;
LoadedSource::~LoadedSource() = default;

int LoadedSource::PositionOf(std::size_t offset, bool after) const {
    if (!locator) return 0;
    offset = std::min(offset, bytes.size());
    // An end inside a character (or a CR LF) is after it.
    if (after && locator->CharacterStart(offset) != offset && offset > locator->CharacterStart(0))
        offset = locator->CharacterEnd(offset);
    const text::TextPosition at = locator->Locate(offset, text::ColumnUnit::Utf16);
    return lineStarts[at.line - 1] + static_cast<int>(at.column - 1);
}

std::unique_ptr<LoadedSource> LoadSource(const SourceRequest& request) {
    auto source = std::make_unique<LoadedSource>();
    std::vector<EngineSpan> spans;
    if (request.piece) {
        source->bytes = request.text;
        source->encoding = text::Encoding::Utf8;
        spans = dedecms::ReadPieceEngineView(source->bytes);
    } else {
        // Not read at all when too large to show.
        const QFileInfo info(PathFromText(request.path));
        if (info.isFile() && static_cast<std::uint64_t>(info.size()) > kMaxShownBytes) {
            source->problem = TooLargeToShow(static_cast<std::uint64_t>(info.size()));
            return source;
        }
        std::string reason;
        if (!dedecms::ReadTemplateFile(request.path, source->bytes, reason)) {
            source->problem = QString::fromUtf8(reason.data(), static_cast<qsizetype>(reason.size()));
            return source;
        }
        source->encoding = request.encoding;
        if (source->bytes.size() > kMaxShownBytes) {  // grew since it was looked at
            source->problem = TooLargeToShow(source->bytes.size());
            return source;
        }
        // The shading shows the page engine's reading: none for a file the
        // check gave to another engine, or to none.
        if (request.engine == dedecms::TemplateEngine::Page) {
            spans = dedecms::ReadEngineView(source->bytes);
        }
    }
    source->contentHash = ContentHash(source->bytes);
    source->locator = std::make_unique<text::TextLocator>(source->bytes, source->encoding, text::ColumnUnit::Utf16);
    Decoded decoded = Decode(source->bytes, source->encoding, source->locator->CharacterStart(0));
    source->lines = decoded.lineStarts.size();
    source->lineStarts = std::move(decoded.lineStarts);
    const std::vector<std::pair<int, int>> spanPositions = SpanPositions(*source, spans);
    source->document = ShadedDocument(decoded.text, spans, spanPositions, request.font);
    // Without a thread, the GUI thread may take it, and whoever drops it
    // unused may delete it.
    source->document->moveToThread(nullptr);
    return source;
}

}  // namespace zentaro
