// libFuzzer target: any bytes as a page template, rendered with the
// reference site's data as a home page and as a part of a channel. Beyond
// "no crash, no leak, no undefined behaviour, no hang" it checks that the
// page stays within the renderer's size limit and the notes within theirs.
#include "dedecms/render/page_context.h"
#include "dedecms/render/render_page.h"
#include "dedecms/site/dump_import.h"
#include "dedecms/site/site_database.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

using namespace zentaro::dedecms;

namespace {

std::unique_ptr<site::SiteDatabase> g_site;
std::filesystem::path g_theme;

void Fail(const char* what) {
    std::fprintf(stderr, "render_fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto folder = std::filesystem::temp_directory_path() / ("zentaro-render-fuzz-" + std::to_string(::getpid()));
    g_theme = folder / "templets" / "default";
    std::filesystem::create_directories(g_theme);
    const auto file = folder / "site.sqlite";
    if (!site::ImportMysqlDumpFile(ZENTARO_ORACLE_DUMP, file).written) Fail("the reference dump did not import");
    std::string error;
    g_site = site::OpenSqliteSite(file, &error);
    if (!g_site) Fail(error.c_str());
    // A part the inputs can include.
    std::ofstream(g_theme / "part.htm") << "<p>{dede:global.cfg_webname/}{dede:field.typename/}</p>";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = g_theme / "t.htm";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    render::RenderRequest request;
    request.templateFile = file;
    request.templetsDir = g_theme;
    request.now = 1717214400;
    for (const auto& [kind, typeId] : {std::pair{render::PageKind::Index, 0}, std::pair{render::PageKind::PartView,
                                                                                        size > 0 ? data[0] % 14 : 1}}) {
        request.kind = kind;
        request.typeId = typeId;
        const render::RenderResult result = render::RenderPage(request, *g_site);
        if (result.page.size() > render::kMaxPageBytes + (1u << 20)) Fail("a page beyond the size limit");
        if (result.notes.size() > 200) Fail("more notes than the limit");
        if (!result.made && result.refusal.empty()) Fail("no page and no reason");
        if (result.made && !result.refusal.empty()) Fail("a page and a refusal");
    }
    return 0;
}
