#include "source_document.h"

#include "check_results.h"
#include "dedecms/checks/fragment_check.h"
#include "dedecms/files/template_files.h"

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

constexpr std::size_t kCheckpointBytes = 4096;

// One character of the file as the view shows it.
struct Step {
    std::size_t bytes;
    char32_t shown;
};

class Decoder {
public:
    Decoder(std::string_view bytes, dedecms::Encoding encoding)
        : bytes_(bytes), locator_(bytes, encoding),
          textStart_(encoding == dedecms::Encoding::Utf8 && dedecms::HasUtf8Bom(bytes) ? 3 : 0) {}

    std::size_t textStart() const { return textStart_; }

    Step At(std::size_t at) const {
        const unsigned char c = static_cast<unsigned char>(bytes_[at]);
        if (c == '\r') return {at + 1 < bytes_.size() && bytes_[at + 1] == '\n' ? 2u : 1u, U'\n'};
        if (c < 0x80) return {1, Visible(c)};
        const dedecms::TextCharacter ch = locator_.CharacterAt(bytes_, at);
        return {ch.size, Visible(ch.codePoint)};
    }

    static int Units(char32_t c) { return c > 0xFFFF ? 2 : 1; }

private:
    // Characters a text document would not show as one character of a line.
    static char32_t Visible(char32_t c) {
        if (c == U'\n' || c == U'\t') return c;
        if (c < 0x20) return 0x2400 + c;
        if (c == 0x7F) return 0x2421;
        if (c == 0x2028 || c == 0x2029 || c == 0xFDD0 || c == 0xFDD1 || c == 0xFFFC) return 0xFFFD;
        return c;
    }

    std::string_view bytes_;
    dedecms::TextLocator locator_;  // for its character splitting only
    std::size_t textStart_;
};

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


// Decodes the whole text, leaving checkpoints, and maps the sorted byte
// offsets of `spans` to positions on the way.
struct Decoded {
    QString text;
    std::size_t lines = 1;
    std::vector<TextCheckpoint> checkpoints;
    std::vector<std::pair<int, int>> spanPositions;
};

Decoded Decode(std::string_view bytes, dedecms::Encoding encoding, const std::vector<EngineSpan>& spans) {
    const Decoder decoder(bytes, encoding);
    Decoded out;
    out.text.reserve(static_cast<qsizetype>(bytes.size()));
    // Span ends as wanted places: each begin rounds down, each end up.
    struct Wanted {
        std::size_t offset;
        bool after;
    };
    std::vector<Wanted> wanted;
    wanted.reserve(2 * spans.size());
    for (const EngineSpan& span : spans) wanted.push_back({span.range.begin, false}), wanted.push_back({span.range.end, true});
    std::vector<int> positions(wanted.size(), 0);
    std::size_t next = 0;

    std::size_t at = decoder.textStart();
    while (next < wanted.size() && wanted[next].offset <= at) positions[next++] = 0;
    std::size_t nextCheckpoint = 0;
    int position = 0;
    while (at < bytes.size()) {
        if (at >= nextCheckpoint) {
            out.checkpoints.push_back({at, position});
            nextCheckpoint = at + kCheckpointBytes;
        }
        const Step step = decoder.At(at);
        const int units = Decoder::Units(step.shown);
        // Offsets inside this character: its place, or after it for an end.
        while (next < wanted.size() && wanted[next].offset < at + step.bytes) {
            const bool inside = wanted[next].offset > at;
            positions[next] = position + (inside && wanted[next].after ? units : 0);
            ++next;
        }
        Append(out.text, step.shown);
        if (step.shown == U'\n') ++out.lines;
        position += units;
        at += step.bytes;
    }
    while (next < wanted.size()) positions[next++] = position;
    if (out.checkpoints.empty()) out.checkpoints.push_back({decoder.textStart(), 0});
    out.spanPositions.reserve(spans.size());
    for (std::size_t i = 0; i < spans.size(); ++i) out.spanPositions.push_back({positions[2 * i], positions[2 * i + 1]});
    return out;
}

std::unique_ptr<QTextDocument> ShadedDocument(const Decoded& decoded, const std::vector<EngineSpan>& spans,
                                              const QFont& font) {
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(font);
    QTextOption option = document->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    document->setDefaultTextOption(option);
    document->setPlainText(decoded.text);

    std::array<QTextCharFormat, static_cast<std::size_t>(EngineSpanKind::AfterStop) + 1> formats;
    for (const ShadeStyle& style : kShadeStyles)
        formats[static_cast<std::size_t>(style.kind)].setBackground(QColor::fromRgb(style.background));
    // One edit block: the cursor leaves working out its place on screen
    // (there is no layout yet) until the end.
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const auto [from, to] = decoded.spanPositions[i];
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
    if (checkpoints.empty()) return 0;
    const Decoder decoder(bytes, encoding);
    offset = std::min(offset, bytes.size());
    if (offset <= decoder.textStart()) return 0;
    auto checkpoint = std::upper_bound(checkpoints.begin(), checkpoints.end(), offset,
                                       [](std::size_t o, const TextCheckpoint& c) { return o < c.offset; });
    if (checkpoint != checkpoints.begin()) --checkpoint;
    std::size_t at = checkpoint->offset;
    int position = checkpoint->position;
    while (at < bytes.size()) {
        const Step step = decoder.At(at);
        if (offset < at + step.bytes) return position + (after && offset > at ? Decoder::Units(step.shown) : 0);
        position += Decoder::Units(step.shown);
        at += step.bytes;
    }
    return position;
}

std::unique_ptr<LoadedSource> LoadSource(const SourceRequest& request) {
    auto source = std::make_unique<LoadedSource>();
    std::vector<EngineSpan> spans;
    if (request.piece) {
        source->bytes = request.text;
        source->encoding = dedecms::Encoding::Utf8;
        spans = dedecms::ReadPieceEngineView(source->bytes);
    } else {
        // Not read at all when too large to show.
        const QFileInfo info(QFile::decodeName(request.path.c_str()));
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
    Decoded decoded = Decode(source->bytes, source->encoding, spans);
    source->lines = decoded.lines;
    source->checkpoints = std::move(decoded.checkpoints);
    source->document = ShadedDocument(decoded, spans, request.font);
    // Without a thread, the GUI thread may take it, and whoever drops it
    // unused may delete it.
    source->document->moveToThread(nullptr);
    return source;
}

}  // namespace zentaro
