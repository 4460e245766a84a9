/*
 * Replaces a file's contents through a ReplaceFileSystem, in a fixed order. Inspect fills a
 * ReplaceTarget, which gates the write and is then passed to the later calls. CreateTemporary
 * gives a TemporaryFile, which Write and FlushAndClose fill. The file is read again and compared,
 * and only then does Replace swap the temporary in. Each failure becomes a Failed result with a
 * one-line Chinese reason.
 */
#include "dedecms/fixes/file_replacer.h"

#include "dedecms/files/file_path.h"
#include "dedecms/files/template_files.h"

namespace zentaro::dedecms {
namespace {

// Turns common error conditions into short Chinese phrases. The comparisons use std::errc
// equivalence, so platform codes that map to a condition match it; anything else falls back to the
// library's own message.
std::string SystemErrorText(const std::error_code& error) {
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted) return "没有写入权限";
    if (error == std::errc::read_only_file_system) return "所在的文件系统是只读的";
    if (error == std::errc::no_space_on_device) return "磁盘空间不足";
    if (error == std::errc::file_too_large) return "文件超过了系统允许的大小";
    if (error == std::errc::no_such_file_or_directory) return "路径不存在";
    if (error == std::errc::too_many_symbolic_link_levels) return "符号链接层数太多（可能互相指向）";
    if (error == std::errc::not_a_directory) return "路径中间有一段不是文件夹";
    if (error == std::errc::filename_too_long) return "路径太长";
    if (error == std::errc::is_a_directory) return "目标是文件夹";
    if (error == std::errc::device_or_resource_busy) return "文件正被占用";
    if (error == std::errc::io_error) return "输入输出错误";
    if (error == std::errc::function_not_supported) return "在这个系统上还不能写回文件";
    if (error == std::errc::too_many_files_open || error == std::errc::too_many_files_open_in_system)
        return "打开的文件太多";
    return error.message();
}

WriteResult Failed(std::string reason) { return {WriteOutcome::Failed, std::move(reason)}; }

// Appended only to failures after the temporary was created, where the original is still
// untouched.
constexpr std::string_view kLeftAsItWas = "，文件保持原样";

}  // namespace

WriteResult ReplaceFileContents(const std::filesystem::path& path, std::string_view expectedOld,
                                std::string_view newBytes) {
    return ReplaceFileContents(path, expectedOld, newBytes, SystemReplaceFileSystem());
}

WriteResult ReplaceFileContents(const std::filesystem::path& path, std::string_view expectedOld,
                                std::string_view newBytes, ReplaceFileSystem& system) {
    // Equal bytes return before any file operation, so even a missing file reports NothingToWrite.
    if (newBytes == expectedOld) return {WriteOutcome::NothingToWrite, {}};

    ReplaceTarget target;
    if (const std::error_code error = system.Inspect(path, target)) {
        return Failed("无法找到要修改的文件：" + SystemErrorText(error));
    }
    // These refusals follow Inspect because they read the fields it filled; nothing has been
    // created yet, so nothing needs removing.
    if (!target.regular) return Failed("不是普通文件，不修改它");
    if (target.readOnly) return Failed("文件是只读的，没有修改；如要修复，请先去掉它的只读属性");
    // For example, links == 2 gives a reason naming 2 hard links.
    if (target.links > 1) {
        return Failed("文件有 " + std::to_string(target.links) +
                      " 个硬链接，替换它会让其他链接仍是旧内容，没有修改");
    }

    TemporaryFile temporary;
    if (const std::error_code error = system.CreateTemporary(target, temporary)) {
        return Failed("无法在文件所在的文件夹里新建临时文件：" + SystemErrorText(error) + std::string(kLeftAsItWas));
    }
    // From here on every way out that does not replace the file removes the
    // temporary one.
    const auto discard = [&](std::string reason) {
        system.Discard(temporary);
        return Failed(std::move(reason));
    };
    if (const std::error_code error = system.Write(temporary, newBytes)) {
        return discard("写入临时文件时出错：" + SystemErrorText(error) + std::string(kLeftAsItWas));
    }
    if (const std::error_code error = system.FlushAndClose(temporary)) {
        return discard("把临时文件写到磁盘时出错：" + SystemErrorText(error) + std::string(kLeftAsItWas));
    }

    // Read again as late as possible, so that a save made while the fixes
    // were worked out (or the temporary file written) is not overwritten.
    std::string current, reason;
    // Reads target.file, the path Inspect resolved, not the path given.
    if (!ReadTemplateFile(Utf8FromPath(target.file), current, reason)) {
        return discard("替换前重新读取文件时出错：" + reason + std::string(kLeftAsItWas));
    }
    // Removes the temporary directly rather than through discard, because this outcome is
    // ChangedSinceRead, not Failed.
    if (current != expectedOld) {
        system.Discard(temporary);
        return {WriteOutcome::ChangedSinceRead, "文件在检查之后被改过，没有修改；请重新检查后再修复"};
    }

    if (const std::error_code error = system.Replace(temporary, target)) {
        return discard("无法用修复后的内容替换文件：" + SystemErrorText(error) + std::string(kLeftAsItWas));
    }
    return {WriteOutcome::Written, {}};
}

}  // namespace zentaro::dedecms
