// Which URL paths name a file: the decoding and every refused form, and
// files reached through links.
#include "preview/served_path.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace zentaro::preview {
namespace {

// Each target must decode: the query after '?' is dropped, percent escapes become raw bytes, so
// "%20" turns into a space and the three escapes in the upload name into the three bytes of one
// UTF-8 character, and dots that are not a whole segment, as in "a..b", stay.
TEST(DecodeSitePath, PlainPathsAreDecoded) {
    const struct {
        std::string_view target, decoded;
    } cases[] = {
        {"/", "/"},
        {"/index.html", "/index.html"},
        {"/a/news/list_1_2.html?x=1", "/a/news/list_1_2.html"},
        {"/uploads/%E5%9B%BE.png", "/uploads/\xE5\x9B\xBE.png"},
        {"/a/b%20c.css", "/a/b c.css"},
        {"/a/news/", "/a/news/"},
        {"/.well-known/x", "/.well-known/x"},
        {"/a..b/c...d.png", "/a..b/c...d.png"},
    };
    for (const auto& c : cases) {
        const auto decoded = DecodeSitePath(c.target);
        // ASSERT ends this case before *decoded is read from a refused result.
        ASSERT_TRUE(decoded) << c.target;
        EXPECT_EQ(*decoded, c.decoded) << c.target;
    }
}

TEST(DecodeSitePath, PathsThatCouldLeaveTheFoldersAreRefused) {
    // Refused: no leading slash, parent segments written plainly or escaped, escaped slashes and
    // backslashes, raw backslashes, a doubled leading slash, "." segments, NUL bytes, drive
    // letters, "::$" suffixes, device names in any case with or without an extension, a trailing
    // dot or space, and cut-off or non-hex escapes.
    for (std::string_view target : {
             "", "index.html", "http://example.com/", "/../secret.txt", "/a/../../secret.txt", "/a/..",
             "/%2e%2e/secret.txt", "/%2E%2E/secret.txt", "/.%2e/secret.txt", "/a/%2e%2e%2f%2e%2e%2fsecret.txt",
             "/a%2fb", "/a%2Fb", "/..%5csecret.txt", "/a%5Cb", "/a\\b", "/..\\secret.txt", "//etc/passwd",
             "/./index.html", "/index.html%00.png", "/%00", "/C:/Windows/win.ini", "/c:%5cwindows", "/a.htm::$DATA",
             "/CON", "/aux.html", "/com1.txt", "/Lpt9", "/a.htm.", "/a.htm%20", "/%", "/%2", "/%zz", "/%e5%9b%b",
         }) {
        EXPECT_FALSE(DecodeSitePath(target)) << target;
    }
}

class ServedFiles : public testing::Test {
protected:
    // A random suffix keeps each run's folder apart; theme and uploads both hold p.png with
    // different text, so which folder answered can be told apart.
    void SetUp() override {
        std::random_device random;
        top_ = std::filesystem::temp_directory_path() / ("zentaro-served-" + std::to_string(random()));
        std::filesystem::create_directories(top_ / "theme" / "style");
        std::filesystem::create_directories(top_ / "uploads");
        Write(top_ / "theme" / "style" / "a.css", "a");
        Write(top_ / "uploads" / "p.png", "p");
        Write(top_ / "theme" / "p.png", "theme's");
        Write(top_ / "secret.txt", "secret");
        // Links where the system lets the test make them (not under Wine,
        // not for every Windows user); without them those paths are missing
        // files, refused all the same.
        std::error_code error;
        // The error is shared, so each later link is tried only if the earlier ones were made, and
        // links_ is true only when all three exist.
        std::filesystem::create_directory_symlink(top_, top_ / "theme" / "out", error);
        if (!error) std::filesystem::create_symlink(top_ / "secret.txt", top_ / "theme" / "secret-link.txt", error);
        if (!error)
            std::filesystem::create_symlink(top_ / "theme" / "style" / "a.css", top_ / "theme" / "inside-link.css", error);
        links_ = !error;
        // Both folders sit under "/" and are made canonical, so expected paths compare equal to
        // the resolved paths FindServedFile returns.
        roots_ = {{"/", std::filesystem::canonical(top_ / "theme")}, {"/", std::filesystem::canonical(top_ / "uploads")}};
    }
    void TearDown() override { std::filesystem::remove_all(top_); }

    static void Write(const std::filesystem::path& file, std::string_view text) {
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path top_;
    std::vector<ServedFolder> roots_;
    bool links_ = false;
};

TEST_F(ServedFiles, FirstFolderHoldingTheFileWins) {
    const auto theme = roots_[0].folder;
    const auto uploads = roots_[1].folder;
    EXPECT_EQ(FindServedFile("/style/a.css", roots_), theme / "style" / "a.css");
    EXPECT_EQ(FindServedFile("/p.png", roots_), theme / "p.png");
    if (links_) {
        // A link whose target stays inside the folder is served, and the answer is the target's
        // path, not the link's.
        EXPECT_EQ(FindServedFile("/inside-link.css", roots_), theme / "style" / "a.css");
    }
    // With theme's copy gone, the lookup falls through to the second folder.
    std::filesystem::remove(top_ / "theme" / "p.png");
    EXPECT_EQ(FindServedFile("/p.png", roots_), uploads / "p.png");
}

TEST_F(ServedFiles, FoldersUnderTheirUrlPaths) {
    const std::vector<ServedFolder> site = {{"/templets/default/", roots_[0].folder}, {"/uploads/", roots_[1].folder}};
    EXPECT_EQ(FindServedFile("/templets/default/style/a.css", site), roots_[0].folder / "style" / "a.css");
    EXPECT_EQ(FindServedFile("/uploads/p.png", site), roots_[1].folder / "p.png");
    // A prefix matches only up to and including its trailing slash, so "defaultx" and the bare
    // prefixes miss, and a path under a prefix still cannot leave through the "out" link.
    for (std::string_view path : {"/style/a.css", "/p.png", "/templets/defaultx/style/a.css", "/templets/default",
                                  "/uploads", "/templets/default/out/secret.txt"}) {
        EXPECT_FALSE(FindServedFile(path, site)) << path;
    }
}

TEST_F(ServedFiles, LinksOutFoldersAndMissingFilesAreNotServed) {
    // "/out/secret.txt" leaves through a folder link and "/secret-link.txt" through a file link;
    // "/style", "/style/" and "/" are folders, not files.
    for (std::string_view path : {"/out/secret.txt", "/secret-link.txt", "/style", "/style/", "/", "/missing.png"}) {
        EXPECT_FALSE(FindServedFile(path, roots_)) << path;
    }
}

}  // namespace
}  // namespace zentaro::preview
