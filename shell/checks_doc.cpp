/*
 * Finds checks.md in fixed places relative to the program's folder and opens it with the desktop's
 * program, returning the outcome as a status sentence.
 */
#include "checks_doc.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace zentaro {

QString ChecksDocPath() {
    const QDir program(QCoreApplication::applicationDirPath());
    // Candidates are tried in this order and the first existing file wins; canonicalFilePath
    // resolves the "..", so the path returned and shown is a plain absolute one.
    for (const QString& relative : {QStringLiteral("checks.md"), QStringLiteral("../share/doc/zentaro/checks.md"),
                                    QStringLiteral("../../docs/checks.md")}) {
        const QFileInfo candidate(program.filePath(relative));
        if (candidate.isFile()) return candidate.canonicalFilePath();
    }
    return {};
}

QString OpenChecksDoc() {
    const QString path = ChecksDocPath();
    if (path.isEmpty()) return QStringLiteral("没有找到检查说明 checks.md：它应该和程序装在一起");
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path))) return QStringLiteral("已打开检查说明 %1").arg(path);
    return QStringLiteral("没有打开检查说明 %1：系统没有打开它的程序").arg(path);
}

}  // namespace zentaro
