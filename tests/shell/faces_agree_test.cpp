// Every face shows the same check. Templates are checked by zentaro-check
// (its JSON, run in-process), by the check window (its rows, its source
// view's shading) and by the language server (its diagnostics, driven
// in-process); pieces by the output box's mark, the reference window's list
// and the check window. A filtered copy or export states the whole check's
// totals and then what the filter showed.
#include "check_window_test_support.h"

#include "check_results.h"
#include "check_window_export.h"
#include "command/check_command.h"
#include "fragment_summary.h"
#include "language_server/language_server.h"
#include "lsp/json_rpc.h"
#include "lsp/message_framing.h"
#include "reference_window_parts.h"
#include "source_document.h"

#include <QClipboard>
#include <QComboBox>
#include <QTextCursor>
#include <QTextDocument>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using namespace zentaro;
using namespace zentaro::testing;

namespace {

using Json = lsp::Json;

// A finding as every face can name it: file, code, bytes of the file as stored.
using Place = std::tuple<std::string, std::string, std::size_t, std::size_t>;

struct Template {
    const char* path;       // below the site folder
    std::string_view bytes;  // as stored
    std::string_view shown;  // as an editor holds it (UTF-8)
    bool gbk = false;
};

// Each shows a fault of one face's own making if it went its own way.
const Template kTemplates[] = {
    // GBK text before the findings: byte ranges differ from characters.
    {"gbk.htm",
     "<p>\xD6\xD0\xCE\xC4</p>{dede:channel typeid='1' tpye='son'/}\n{/dede:list }\n",
     "<p>\xE4\xB8\xAD\xE6\x96\x87</p>{dede:channel typeid='1' tpye='son'/}\n{/dede:list }\n", true},
    // A byte-order mark: D108 at its three bytes, the rest after it.
    {"bom.htm", "\xEF\xBB\xBF<p>{dede:field.title/}</p>\n{dede:channel typeid='1' rwo='5'/}\n",
     "\xEF\xBB\xBF<p>{dede:field.title/}</p>\n{dede:channel typeid='1' rwo='5'/}\n"},
    // A suppression comment takes the first D102, not the second.
    {"suppressed.htm",
     "<!-- zentaro-check-disable-next-line D102 -->\n{dede:channel typeid='1' tpye='son'/}\n"
     "{dede:channel typeid='1' rwo='5'/}\n",
     "<!-- zentaro-check-disable-next-line D102 -->\n{dede:channel typeid='1' tpye='son'/}\n"
     "{dede:channel typeid='1' rwo='5'/}\n"},
    // D105 is turned off by the configuration; D102 stays.
    {"ignored.htm", "{dede:arclist row='5'}[field:titel/]{/dede:arclist}\n{dede:channel typeid='1' tpye='son'/}\n",
     "{dede:arclist row='5'}[field:titel/]{/dede:arclist}\n{dede:channel typeid='1' tpye='son'/}\n"},
    // A page folder the configuration gives to the member engine: read by
    // its rules, and not shaded by the page engine's reading.
    // The member engine has no arclist (D101); the page engine would find nothing.
    {"templets/default/member.htm", "<p>{dede:field.title/}</p>\n{dede:arclist row='5'}[field:title/]{/dede:arclist}\n",
     "<p>{dede:field.title/}</p>\n{dede:arclist row='5'}[field:title/]{/dede:arclist}\n"},
};

constexpr std::string_view kConfig =
    "[engine]\n"
    "\"templets/default/**\" = \"member\"\n"
    "[checks.D105]\n"
    "enabled = false\n";

std::string Relative(const std::string& root, const std::string& path) {
    return path.starts_with(root + '/') ? path.substr(root.size() + 1) : path;
}

std::set<Place> CommandPlaces(const std::string& root) {
    const std::string_view args[] = {"--format", "json", root};
    std::ostringstream out, err;
    dedecms::RunCheckCommand(args, out, err);
    std::set<Place> places;
    for (const Json& f : Json::parse(out.str())) {
        const std::size_t offset = f["offset"].get<std::size_t>();
        places.insert({Relative(root, f["file"].get<std::string>()), f["code"].get<std::string>(), offset,
                       offset + f["length"].get<std::size_t>()});
    }
    return places;
}

std::set<Place> WindowPlaces(const QWidget* window, const std::string& root) {
    std::set<Place> places;
    for (const CheckedFile* file : window->findChild<FindingsModel*>()->Files())
        for (const FindingRow& row : file->findings)
            places.insert({Relative(root, file->path), ToUtf8(row.code), row.range.begin, row.range.end});
    return places;
}

std::string Framed(const Json& message) {
    const std::string body = lsp::Serialize(message);
    return "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// The offset in the file's bytes of an offset in the editor's text: a
// character of three UTF-8 bytes is two in GBK.
std::size_t FileOffset(std::string_view shown, std::size_t editorOffset, bool gbk) {
    std::size_t file = 0;
    for (std::size_t i = 0; i < editorOffset;) {
        const unsigned char c = static_cast<unsigned char>(shown[i]);
        const std::size_t size = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        file += gbk && size == 3 ? 2 : size;
        i += size;
    }
    return file;
}

std::size_t EditorOffset(std::string_view shown, const Json& position) {
    std::size_t at = 0;
    for (std::size_t line = position["line"].get<std::size_t>(); line > 0; --line) at = shown.find('\n', at) + 1;
    return at + position["character"].get<std::size_t>();
}

// The templates opened in the language server, with UTF-8 positions.
std::set<Place> ServerPlaces(const std::string& root) {
    std::string input = Framed({{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"},
                                {"params", {{"processId", nullptr}, {"rootUri", nullptr},
                                            {"capabilities", {{"general", {{"positionEncodings", {"utf-8"}}}}}}}}});
    input += Framed({{"jsonrpc", "2.0"}, {"method", "initialized"}, {"params", Json::object()}});
    std::map<std::string, const Template*> byUri;
    for (const Template& t : kTemplates) {
        const std::string uri = "file://" + root + '/' + t.path;
        byUri[uri] = &t;
        input += Framed({{"jsonrpc", "2.0"}, {"method", "textDocument/didOpen"},
                         {"params", {{"textDocument", {{"uri", uri}, {"languageId", "html"}, {"version", 1},
                                                       {"text", std::string(t.shown)}}}}}});
    }
    input += Framed({{"jsonrpc", "2.0"}, {"id", 2}, {"method", "shutdown"}});
    input += Framed({{"jsonrpc", "2.0"}, {"method", "exit"}});
    std::istringstream in(input);
    std::ostringstream out, log;
    lsp::LanguageServerOptions options;
    options.checkDelay = std::chrono::milliseconds(0);
    options.joinReader = true;
    lsp::RunLanguageServer(in, out, log, options);

    std::map<std::string, Json> last;  // the last diagnostics of each document
    std::istringstream written(out.str());
    for (lsp::IncomingMessage m = lsp::ReadMessage(written); m.status == lsp::IncomingMessage::Status::Body;
         m = lsp::ReadMessage(written)) {
        const Json message = Json::parse(m.body);
        if (message.value("method", "") == "textDocument/publishDiagnostics")
            last[message["params"]["uri"].get<std::string>()] = message["params"]["diagnostics"];
    }
    std::set<Place> places;
    for (const auto& [uri, diagnostics] : last) {
        const Template& t = *byUri.at(uri);
        for (const Json& d : diagnostics) {
            const std::size_t begin = FileOffset(t.shown, EditorOffset(t.shown, d["range"]["start"]), t.gbk);
            const std::size_t end = FileOffset(t.shown, EditorOffset(t.shown, d["range"]["end"]), t.gbk);
            places.insert({t.path, d["code"].get<std::string>(), begin, end});
        }
    }
    return places;
}

QString Dump(const std::set<Place>& places) {
    QStringList lines;
    for (const auto& [file, code, begin, end] : places)
        lines << QStringLiteral("%1 %2 [%3,%4)").arg(QString::fromStdString(file), QString::fromStdString(code)).arg(begin).arg(end);
    return lines.join(u'\n');
}

QRgb ShadeAt(const QWidget* window, const QString& text) {
    QTextDocument* document = SourceOf(window)->document();
    QTextCursor cursor(document);
    cursor.setPosition(document->find(text).selectionStart() + 1);  // the format of the character before
    const QBrush background = cursor.charFormat().background();
    return background.style() == Qt::NoBrush ? 0 : background.color().rgb() & 0xffffff;
}

bool SourceShownOf(const QWidget* window, const QString& name) {
    const QString title = Find<ElidedLabel>(window, "源文件名")->text();
    return title.startsWith(name) && !title.endsWith(QStringLiteral("正在载入…"));
}

// A finding of a piece as a face shows it: its code and its fix's title
// (empty: none offered).
using PieceFinding = std::pair<QString, QString>;

QString FixOfNotes(const std::vector<std::string>& notes) {
    for (const std::string& note : notes)
        if (note.starts_with("修复: ")) return QString::fromStdString(note.substr(std::string("修复: ").size()));
    return {};
}

std::vector<PieceFinding> OutputBoxShows(const std::string& piece) {
    std::vector<PieceFinding> shown;
    for (const ListedFinding& f : SummarizeFragment(piece).findings)
        shown.emplace_back(QString::fromStdString(f.line.substr(0, 4)), FixOfNotes(f.notes));
    return shown;
}

std::vector<PieceFinding> ReferenceWindowShows(const std::string& piece) {
    std::vector<PieceFinding> shown;
    for (const QString& item : PieceFindingLines(piece)) {
        const QStringList lines = item.split(u'\n');
        QString fix;
        for (const QString& line : lines)
            if (line.trimmed().startsWith(QStringLiteral("修复: "))) fix = line.trimmed().mid(4);
        shown.emplace_back(lines.front().section(u' ', 1, 1), fix);
    }
    return shown;
}

std::vector<PieceFinding> CheckWindowShows(const std::string& piece) {
    std::vector<PieceFinding> shown;
    for (const FindingRow& row : CheckPiece(piece, QStringLiteral("片段")).findings)
        shown.emplace_back(row.code, row.fix ? row.fix->title : QString());
    return shown;
}

}  // namespace

Q_DECLARE_METATYPE(std::vector<PieceFinding>)

class FacesAgreeTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        UseTestSettings();
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        window_ = std::make_unique<CheckWindow>(nullptr);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void cleanup() {
        window_.reset();
        dir_.reset();
    }

    void templatesGiveTheSameFindingsInEveryFace() {
        for (const Template& t : kTemplates) QVERIFY(WriteBytes(dir_->filePath(t.path), t.bytes));
        QVERIFY(WriteBytes(dir_->filePath(".zentaro-check.toml"), kConfig));
        const std::string root = ToUtf8(dir_->path());

        const std::set<Place> command = CommandPlaces(root);
        // Each template shows what it is there for.
        std::set<std::pair<std::string, std::string>> codes;
        for (const auto& [file, code, begin, end] : command) codes.insert({file, code});
        const std::set<std::pair<std::string, std::string>> expected = {
            {"gbk.htm", "D102"}, {"gbk.htm", "D004"}, {"bom.htm", "D108"}, {"bom.htm", "D102"},
            {"suppressed.htm", "D102"}, {"ignored.htm", "D102"}, {"templets/default/member.htm", "D101"},
        };
        for (const auto& pair : expected) QVERIFY2(codes.contains(pair), qPrintable(Dump(command)));
        const std::size_t secondLine = kTemplates[2].bytes.find("rwo");
        for (const auto& [file, code, begin, end] : command) {
            QVERIFY2(code != "D105", qPrintable(Dump(command)));  // turned off
            if (file == "suppressed.htm") QVERIFY2(begin >= secondLine, qPrintable(Dump(command)));
            if (file == "bom.htm" && code == "D108") QCOMPARE(end, std::size_t(3));
        }

        window_->OpenPaths({dir_->path()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        const std::set<Place> window = WindowPlaces(window_.get(), root);
        QVERIFY2(window == command, qPrintable(Dump(window) + "\n--- zentaro-check:\n" + Dump(command)));

        const std::set<Place> server = ServerPlaces(root);
        QVERIFY2(server == command, qPrintable(Dump(server) + "\n--- zentaro-check:\n" + Dump(command)));
    }

    // The source view shades by the engine the check used: the member
    // engine's file has no page-engine shading, a page file has.
    void theSourceIsShadedByTheEngineTheCheckUsed() {
        for (const Template& t : kTemplates) QVERIFY(WriteBytes(dir_->filePath(t.path), t.bytes));
        QVERIFY(WriteBytes(dir_->filePath(".zentaro-check.toml"), kConfig));
        window_->OpenPaths({dir_->path()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);

        const int member = RowStarting(window_.get(), QStringLiteral("templets/default/member.htm|"));
        QVERIFY(member >= 0);
        ClickRow(window_.get(), member);
        QTRY_VERIFY_WITH_TIMEOUT(SourceShownOf(window_.get(), QStringLiteral("templets/default/member.htm")), 10000);
        QCOMPARE(ShadeAt(window_.get(), QStringLiteral("{dede:field.title/}")), QRgb(0));

        const int page = RowStarting(window_.get(), QStringLiteral("bom.htm|"));
        QVERIFY(page >= 0);
        ClickRow(window_.get(), page);
        QTRY_VERIFY_WITH_TIMEOUT(SourceShownOf(window_.get(), QStringLiteral("bom.htm")), 10000);
        QCOMPARE(ShadeAt(window_.get(), QStringLiteral("{dede:field.title/}")),
                 ShadeStyleOf(dedecms::EngineSpanKind::Tag).background);
    }

    void piecesGiveTheSameFindingsInEveryFace_data() {
        QTest::addColumn<QString>("piece");
        QTest::addColumn<std::vector<PieceFinding>>("expected");
        // The file check's D001, with its fix: no text around the piece
        // completes a tag named "field.title<".
        QTest::newRow("name_running_into_html")
            << QStringLiteral("{dede:field.title</h1>")
            << std::vector<PieceFinding>{{"D001", QStringLiteral("补上 /}")}};
        // Verification drops the D004 fix: after it, "{dede:field.body}"
        // ends at the "/}" further on and makes an error of its own.
        QTest::newRow("fix_dropped")
            << QStringLiteral("{dede:field.body}{/dede:list }x/}")
            << std::vector<PieceFinding>{{"D003", QStringLiteral("写成单个标签（补上 /）")}, {"D004", QString()}};
        QTest::newRow("fix_kept") << QStringLiteral("{/dede:list }")
                                  << std::vector<PieceFinding>{{"D004", QStringLiteral("改成 {/dede:list}")}};
        QTest::newRow("repeated_attribute")
            << QStringLiteral("{dede:list pagesize='20' pagesize='10'}")
            << std::vector<PieceFinding>{{"D103", QStringLiteral("删掉前面多余的 pagesize")}};
        // Assumed blocks stay fine: a lone field tag, a start or closing tag alone.
        QTest::newRow("lone_field") << QStringLiteral("[field:title/]") << std::vector<PieceFinding>{};
        QTest::newRow("lone_start") << QStringLiteral("{dede:arclist row='10'}") << std::vector<PieceFinding>{};
        QTest::newRow("lone_closing") << QStringLiteral("{/dede:arclist}") << std::vector<PieceFinding>{};
    }
    void piecesGiveTheSameFindingsInEveryFace() {
        QFETCH(QString, piece);
        QFETCH(std::vector<PieceFinding>, expected);
        const std::string text = ToUtf8(piece);
        QCOMPARE(CheckWindowShows(text), expected);
        QCOMPARE(OutputBoxShows(text), expected);
        QCOMPARE(ReferenceWindowShows(text), expected);
        // The output box's mark: red for an error, green only when clean.
        const CheckLevel level = SummarizeFragment(text).level;
        QCOMPARE(level == CheckLevel::Clean, expected.empty());
    }

    // Filtered to the errors, the copy and the export still state the whole
    // check's totals, and then what the filter showed.
    void aFilteredCopyOrExportStatesTheRealTotals() {
        for (int i = 0; i < 4; ++i)
            QVERIFY(WriteBytes(dir_->filePath(QStringLiteral("clean%1.htm").arg(i)), "<title>{dede:field.title/}</title>\n"));
        QVERIFY(WriteBytes(dir_->filePath("warning.htm"), "{dede:channel typeid='1' tpye='son'/}\n"));
        QVERIFY(WriteBytes(dir_->filePath("error.htm"), "{/dede:list }\n"));
        window_->OpenPaths({dir_->path()});
        QTRY_VERIFY_WITH_TIMEOUT(CheckEnded(window_.get()), 10000);
        auto* level = Find<QComboBox>(window_.get(), "级别筛选");
        level->setFocus();
        QTest::keyClick(level, Qt::Key_Down);  // errors only
        QCOMPARE(TableRows(window_.get()), QStringList({"error.htm|1|错误|D004"}));

        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(Find<QPushButton>(window_.get(), "复制结果"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        const QString totals = QStringLiteral("共检查 6 个文件：1 个错误，1 个警告（D004×1、D102×1）");
        const QString shown = QStringLiteral("筛选后显示 1 个文件的 1 条结果");
        QVERIFY2(copied.endsWith(totals + "\r\n" + shown + "\r\n"), qPrintable(copied));

        // The export as the window makes it: the rows shown, the whole check's totals.
        const FindingsModel* model = window_->findChild<FindingsModel*>();
        std::vector<ReportItem> items;
        for (const CheckedFile* file : model->Files()) {
            if (!file->path.ends_with("error.htm")) continue;
            ReportItem item{file, false, {}};
            for (const FindingRow& row : file->findings)
                item.shown.emplace(row.range.begin, row.range.end, ToUtf8(row.code));
            items.push_back(std::move(item));
        }
        const QString target = dir_->filePath("report.html");
        ExportReport(dedecms::ReportFormat::Html, items, target, model->Counts());
        QFile report(target);
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(report.readAll());
        QVERIFY2(html.contains(totals), qPrintable(html));
        QVERIFY2(html.contains(shown), qPrintable(html));
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<CheckWindow> window_;
};

QTEST_MAIN(FacesAgreeTest)
#include "faces_agree_test.moc"
