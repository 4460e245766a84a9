// The script the server adds to each page it makes: it reloads the page when
// a file it was made from changes, and shows the page's notes over it. The
// script is ASCII only, so that it reads the same in a UTF-8 and a GBK page,
// which keep their own bytes around it.
#pragma once

#include "preview/page.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zentaro::preview {

// Where the script listens for reloads (server-sent events).
inline constexpr std::string_view kEventsPath = "/__zentaro/events";

// The script for a page made at change `generation` of the server's run
// `run`: the events endpoint tells it to reload when it has seen a later
// change (or another run), so that a save between the page and its
// connection is not missed.
std::string PageScript(std::string_view run, std::uint64_t generation, std::span<const Note> notes);

// Puts `script` before the last "</body" (any case), or at the end when the
// page has none. Nothing else of the page changes.
void InsertBeforeBodyEnd(std::string& html, std::string_view script);

// The charset the page's <meta> declares (either form), in lower case;
// empty when it declares none in its first 4 KiB.
std::string DeclaredCharset(std::string_view html);

}  // namespace zentaro::preview
