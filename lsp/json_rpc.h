// JSON-RPC 2.0 as the Language Server Protocol uses it: the error codes and
// the messages a server writes.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace zentaro::lsp {

using Json = nlohmann::json;

enum class ErrorCode : int {
    ParseError = -32700,
    InvalidRequest = -32600,
    MethodNotFound = -32601,
    InvalidParams = -32602,
    InternalError = -32603,
    ServerNotInitialized = -32002,
    RequestFailed = -32803,
    RequestCancelled = -32800,
};

inline Json ResponseTo(const Json& id, Json result) {
    return Json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}};
}

inline Json ErrorResponse(const Json& id, ErrorCode code, std::string_view message) {
    return Json{{"jsonrpc", "2.0"},
                {"id", id},
                {"error", {{"code", static_cast<int>(code)}, {"message", std::string(message)}}}};
}

inline Json Notification(std::string_view method, Json params) {
    return Json{{"jsonrpc", "2.0"}, {"method", std::string(method)}, {"params", std::move(params)}};
}

// The text of a message; text that is not valid UTF-8 is written with U+FFFD
// rather than failing.
inline std::string Serialize(const Json& message) {
    return message.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zentaro::lsp
