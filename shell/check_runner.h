// Checks files, folders and pieces of text off the GUI thread, one after
// another, and hands the results to the GUI thread in batches, a few dozen
// milliseconds apart, so that the window stays responsive however many files
// a folder holds.
#pragma once

#include "check_results.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zentaro {

struct CheckSource {
    enum class Kind : unsigned char {
        Walk,  // a file or folder the user gave: folders are walked for templates
        File,  // exactly this file, checked again
        Text,  // a piece of text
    };
    Kind kind = Kind::Walk;
    std::string path;   // Walk, File
    QString shownPath;  // File: as the table names it
    std::string text;   // Text (UTF-8)
    QString title;      // Text
};

struct CheckProgress {
    std::size_t done = 0;    // files and texts checked (or found unreadable)
    std::size_t total = 0;   // known once every folder has been walked
    bool totalKnown = false;
    std::vector<std::string> emptyRoots;  // paths given that held no template
};

class CheckRunner {
public:
    struct Handlers {
        std::function<void(std::vector<CheckedFile>)> batch;
        std::function<void(const CheckProgress&)> progress;
        std::function<void(bool cancelled)> finished;
    };
    explicit CheckRunner(Handlers handlers);
    // Does not wait for a check in progress: it is told to stop, and what it
    // still finds is dropped.
    ~CheckRunner();
    CheckRunner(const CheckRunner&) = delete;
    CheckRunner& operator=(const CheckRunner&) = delete;

    // Starts checking `sources`; a check in progress is cancelled first and
    // nothing more of it is handed over.
    void Start(std::vector<CheckSource> sources);
    // Stops after the file being checked; its results so far are handed over,
    // then `finished(true)`.
    void Cancel();
    bool Running() const { return running_ != nullptr; }

private:
    struct Run;
    void Drain(const std::shared_ptr<Run>& run);

    Handlers handlers_;
    QObject context_;  // queued hand-overs go to the GUI thread through it
    std::shared_ptr<Run> running_;
};

}  // namespace zentaro
