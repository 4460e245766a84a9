// zentaro-check --lsp: the checks, their fixes and the tag knowledge for any
// editor, as a language server (LSP 3.17) on standard input and output.
#pragma once

#include "dedecms/config/file_settings.h"

#include <chrono>
#include <filesystem>
#include <istream>
#include <ostream>

namespace zentaro::lsp {

struct LanguageServerOptions {
    // How long a change that comes while another is being checked or waits
    // to be waits itself, so that a burst of typing in a long document is
    // checked once rather than key by key; a newer change replaces a waiting
    // one. A change while the checker is idle is checked at once.
    std::chrono::milliseconds checkDelay{150};
    // Wait, after `exit`, for the reader to reach the input's end: for input
    // that ends (tests). Standard input may stay open after `exit`, so the
    // program leaves its reader behind.
    bool joinReader = false;
    // What the user said for the run (the command line's --config,
    // --no-config, --encoding, --engine and --ignore), over each document's
    // configuration.
    dedecms::SettingsOverrides settings;
    // The zentaro-preview that the command zentaro.preview starts; empty:
    // the one beside this program, else the one on the PATH.
    std::filesystem::path previewProgram;
};

// Runs the server until `exit` or the end of the input. Messages are read
// from `in` and written to `out`; `log` gets what a person may want to read
// (never the protocol's output). Returns the exit status: 0 after shutdown
// then exit, 1 for an exit (or the input's end) without shutdown.
int RunLanguageServer(std::istream& in, std::ostream& out, std::ostream& log,
                      const LanguageServerOptions& options = {});

}  // namespace zentaro::lsp
