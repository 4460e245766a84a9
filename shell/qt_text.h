// Conversions between the catalogue's UTF-8 texts and paths and Qt strings.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace zentaro {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Paths as the library takes and gives them: UTF-8 on every system
// (dedecms/files/file_path.h). Not QFile's 8-bit names, which on Windows are
// in the system's code page, where a Chinese name would not survive.
inline std::string PathText(const QString& path) { return ToUtf8(path); }
inline QString PathFromText(std::string_view path) { return ToQString(path); }

}  // namespace zentaro
