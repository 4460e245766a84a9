#include "dedecms/checks/page_parts.h"

#include "dedecms/checks/template_checker.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace zentaro::dedecms {
namespace {

constexpr std::size_t kMaxParts = 8;
// A part keeps one clean place in about a 64th of the smallest part (at most
// every 16 KiB) for the part before it to meet: the part before reads at
// most that much more than it must.
std::size_t CleanPlaceSpacing(std::size_t minPartBytes) {
    return std::clamp<std::size_t>(minPartBytes / 64, 1, 16 << 10);
}

using CleanPlace = TextChecker::CleanPlace;

template <typename T>
void AppendFrom(std::vector<T>& to, std::vector<T>& from, std::size_t first) {
    to.insert(to.end(), std::make_move_iterator(from.begin() + static_cast<std::ptrdiff_t>(first)),
              std::make_move_iterator(from.end()));
}

class Part {
public:
    // The first part checks into `context` itself; the others into their own.
    Part(CheckContext& main, std::size_t from, bool first, std::size_t spacing)
        : from_(from), first_(first), spacing_(spacing) {
        if (first) {
            context_ = &main;
            return;
        }
        own_.emplace(main.file(), main.encoding(), main.options(), findings_, main.engine());
        context_ = &*own_;
        if (main.reading()) {
            reading_.stop = main.file().size();
            reading_.engine = main.reading()->engine;
            context_->RecordReading(&reading_);
        }
        if (main.encoding() == text::Encoding::Gbk) context_->gbk().StartNear(from);
    }

    bool joined() const { return joined_; }

    // Reads from this part's start until it meets a clean place of `next`
    // (read to its end first, by another thread), or to the text's end.
    void Read(Part* next, const std::shared_future<void>* nextDone) {
        const std::string_view file = context_->file();
        PageTextChecker checker(*context_, {0, file.size()});
        bool waited = false;
        std::size_t lastKept = from_;
        // The first part's places are only for meeting the next; the others'
        // also for the part before to meet.
        const std::size_t watchFrom = first_ && next ? next->from_ : from_;
        checker.Read(from_, watchFrom, [&](const CleanPlace& place) {
            if (!first_ && place.at >= lastKept + spacing_) {
                places_.push_back(place);
                lastKept = place.at;
            }
            if (!next || place.at < next->from_) return false;
            if (!waited) {
                nextDone->get();  // rethrows what went wrong there
                waited = true;
            }
            const auto met = std::ranges::lower_bound(next->places_, place.at, {}, &CleanPlace::at);
            if (met == next->places_.end() || met->at != place.at) return false;
            Join(place, *next, met);
            joined_ = true;
            return true;
        });
    }

private:
    // From `place` (this part's) on, the text is as `next` read it from its
    // `met` (the same place): take its findings, reading and later places.
    void Join(const CleanPlace& place, Part& next, std::vector<CleanPlace>::iterator met) {
        context_->AddFindings(next.context_->TakeFindings(met->findings));
        if (EngineReading* reading = context_->reading()) {
            EngineReading& later = next.reading_;
            AppendFrom(reading->tags, later.tags, met->tags);
            AppendFrom(reading->dropped, later.dropped, met->dropped);
            AppendFrom(reading->printedInner, later.printedInner, met->printedInner);
            reading->stop = later.stop;
        }
        for (auto it = std::next(met); it != next.places_.end(); ++it) {
            places_.push_back({it->at, place.findings + (it->findings - met->findings),
                               place.tags + (it->tags - met->tags), place.dropped + (it->dropped - met->dropped),
                               place.printedInner + (it->printedInner - met->printedInner)});
        }
    }

    std::size_t from_;
    bool first_;
    bool joined_ = false;
    std::size_t spacing_;
    std::vector<Finding> findings_;
    EngineReading reading_;
    std::optional<CheckContext> own_;
    CheckContext* context_ = nullptr;
    std::vector<CleanPlace> places_;  // increasing, `spacing_` bytes apart or more
};

// Where the parts start: a tag start near each equal share of the text.
std::vector<std::size_t> PartStarts(std::string_view file, std::size_t cores, std::size_t minPartBytes) {
    const std::size_t parts = std::min({cores, kMaxParts, file.size() / std::max<std::size_t>(minPartBytes, 1)});
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 1; i < parts; ++i) {
        const std::size_t at = file.find(kDedeTags.StartMark(), file.size() / parts * i);
        if (at == std::string_view::npos) break;
        if (at > starts.back()) starts.push_back(at);
    }
    return starts;
}

}  // namespace

std::size_t CheckPageText(CheckContext& context, std::size_t cores, std::size_t minPartBytes) {
    const std::string_view file = context.file();
    if (cores == 0) cores = std::max(1u, std::thread::hardware_concurrency());
    const std::vector<std::size_t> starts = PartStarts(file, cores, minPartBytes);
    if (starts.size() < 2) {
        PageTextChecker(context, {0, file.size()}).Run();
        return 0;
    }
    std::vector<std::unique_ptr<Part>> parts;
    for (const std::size_t from : starts) parts.push_back(std::make_unique<Part>(context, from, parts.empty(), CleanPlaceSpacing(minPartBytes)));
    // done[i]: part i has read (for i >= 1, each on a thread of its own).
    // Started from the last: a part waits on its next part's future, which
    // must be there before it reads. Leaving early (an exception) waits for
    // the threads all the same: the last reference to an std::async result
    // waits for its task.
    std::vector<std::shared_future<void>> done(parts.size());
    for (std::size_t i = parts.size(); i-- > 1;) {
        const bool last = i + 1 == parts.size();
        Part* next = last ? nullptr : parts[i + 1].get();
        const std::shared_future<void>* nextDone = last ? nullptr : &done[i + 1];
        done[i] = std::async(std::launch::async, [part = parts[i].get(), next, nextDone] { part->Read(next, nextDone); })
                      .share();
    }
    parts[0]->Read(parts[1].get(), &done[1]);
    // A part that read to the end without meeting the next never asked it.
    for (std::size_t i = 1; i < parts.size(); ++i) done[i].get();
    std::size_t taken = 0;
    for (std::size_t i = 0; i + 1 < parts.size() && parts[i]->joined(); ++i) ++taken;
    return taken;
}

}  // namespace zentaro::dedecms
