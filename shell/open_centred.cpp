#include "open_centred.h"

#include "screen_fit.h"
#include "window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

namespace zentaro {
namespace {

// Between what stays in sight and a window placed below it: a frame's edge
// may stand a pixel off where the screen is scaled.
constexpr int kGapBelow = 4;

// Places the window's frame when it opens (centred, or where `place_` says
// for its outer size). The frame is known only once the window manager has
// framed the window, and the window system layer reads it only when the
// window's geometry is reported to it, which may come before the framing. So
// for a while after a show, look for the frame; while it stays unknown,
// resize the window by a pixel and back now and then, whose report brings the
// frame along; once it is known, place the frame again (the same way
// FixedFrameKeeper settles the program's fixed windows).
class PlaceWhenOpened : public QObject {
public:
    using Where = std::function<QRect(QSize outer)>;

    PlaceWhenOpened(QWidget* window, Where place) : QObject(window), window_(window), place_(std::move(place)) {
        window->installEventFilter(this);
        look_.setInterval(kLookMs);
        connect(&look_, &QTimer::timeout, this, [this] { Look(); });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {  // not a window coming back from minimised
            centrings_ = 0;
            centredFramed_ = false;
            Place();
            steps_ = 0;
            nextWiggle_ = kFirstWiggle;
            look_.start();
        }
        return false;
    }

private:
    static constexpr int kLookMs = 20;
    static constexpr int kLookSteps = 150;  // 3 s
    static constexpr int kFirstWiggle = 4;  // 100 ms after the show
    static constexpr int kMaxCentrings = 10;  // a window manager may insist

    // While the window is being mapped the frame may read as nonsense (a
    // rectangle smaller than the window): only a frame around it counts.
    bool Framed() const {
        const QRect frame = window_->frameGeometry(), client = window_->geometry();
        return frame != client && frame.contains(client);
    }

    void Look() {
        if (wiggled_) {
            window_->resize(window_->size() - QSize(0, 1));
            wiggled_ = false;
        }
        if (Framed()) {
            // A move made while the frame was unknown may be taken for the
            // client's place rather than the frame's: the client then stands
            // where the frame should. Seen so, it is centred again.
            const QPoint target = place_(window_->frameGeometry().size()).topLeft();
            const bool clientWhereFrameShouldBe =
                window_->geometry().topLeft() == target && window_->frameGeometry().topLeft() != target;
            if (!centredFramed_ || (clientWhereFrameShouldBe && centrings_ < kMaxCentrings)) {
                centredFramed_ = true;
                Place();
            }
        } else if (steps_ == nextWiggle_ && QGuiApplication::platformName() == QLatin1String("xcb")) {
            window_->resize(window_->size() + QSize(0, 1));
            wiggled_ = true;
            nextWiggle_ = 2 * nextWiggle_ + 1;
        }
        if (++steps_ >= kLookSteps) look_.stop();  // without a window manager it stays as placed
    }

public:
    // Where the window's frame stands, unless the window still waits to be
    // placed with its frame: put where it went as it opened, before its frame
    // was known, it stands with its client (not its frame) there, and
    // nobody chose that place (a window closed as soon as it opens).
    std::optional<QPoint> KnownPlace() const {
        if (look_.isActive() && !centredFramed_ && window_->geometry().topLeft() == placedAt_) return std::nullopt;
        return window_->frameGeometry().topLeft();
    }

private:
    void Place() {
        ++centrings_;
        const QRect frame = window_->frameGeometry();
        // Whatever the place, the frame stays inside the screen's free room,
        // so that its title bar and toolbar can be reached; on a small screen
        // the window gets smaller than its minimum if it must.
        const QRect target = FitInside(place_(frame.size()), AvailableArea(window_));
        // A place may narrow the window: the frame's margins stay as they are.
        const QSize margins = frame.size() - window_->size();
        AllowClientSize(window_, target.size() - margins);
        if (target.size() != frame.size()) window_->resize(target.size() - margins);
        window_->move(target.topLeft());
        placedAt_ = target.topLeft();
    }

    QWidget* window_;
    Where place_;
    QTimer look_;
    int steps_ = 0;
    int nextWiggle_ = kFirstWiggle;
    bool wiggled_ = false;
    bool centredFramed_ = false;
    int centrings_ = 0;
    QPoint placedAt_;
};

}  // namespace

void KeepCentredWhenOpened(QWidget* window) {
    new PlaceWhenOpened(window, [](QSize outer) { return QRect(CentredPosition(outer), outer); });
}

void KeepRememberedOrCentredWhenOpened(QWidget* window, std::function<std::optional<QPoint>()> remembered) {
    new PlaceWhenOpened(window, [remembered = std::move(remembered)](QSize outer) {
        if (const std::optional<QPoint> corner = remembered()) {
            const QRect frame(*corner, outer);
            // A screen unplugged since, or a smaller one: centred instead.
            for (const QScreen* screen : QGuiApplication::screens()) {
                if (screen->availableGeometry().contains(frame)) return frame;
            }
        }
        return QRect(CentredPosition(outer), outer);
    });
}

void KeepBesideWhenOpened(QWidget* window, QWidget* other, QWidget* inSight) {
    new PlaceWhenOpened(window, [window, other = QPointer<QWidget>(other), inSight = QPointer<QWidget>(inSight)](QSize outer) {
        const QScreen* screen = other ? other->screen() : QGuiApplication::primaryScreen();
        if (!other || !screen) return QRect(CentredPosition(outer), outer);
        // The frame's own margins count towards the minimum too.
        const int minimum = window->minimumWidth() + outer.width() - window->width();
        QRect keep;
        if (inSight && inSight->isVisible())
            keep = QRect(inSight->mapToGlobal(QPoint(0, 0)), inSight->size()).intersected(other->frameGeometry());
        return BesidePlace(other->frameGeometry(), outer, minimum, screen->availableGeometry(), keep);
    });
}

std::optional<QPoint> PlaceToRemember(const QWidget* window) {
    for (QObject* child : window->children()) {
        if (const auto* placer = dynamic_cast<const PlaceWhenOpened*>(child)) return placer->KnownPlace();
    }
    return window->frameGeometry().topLeft();
}

QRect BesidePlace(QRect other, QSize outer, int minimum, QRect area, QRect keepInSight) {
    const int roomRight = area.x() + area.width() - (other.x() + other.width());
    const int roomLeft = other.x() - area.x();
    int height = std::min(outer.height(), area.height());
    int top = std::clamp(other.y(), area.y(), area.y() + area.height() - height);
    if (outer.width() <= roomRight) return {other.x() + other.width(), top, outer.width(), height};
    if (outer.width() <= roomLeft) return {other.x() - outer.width(), top, outer.width(), height};
    const int width = std::min(outer.width(), std::max({minimum, roomLeft, roomRight}));
    const int left = roomRight >= roomLeft ? area.x() + area.width() - width : area.x();
    // Covering part of `other`: below what must stay in sight, as long as
    // enough height is left there to work in.
    if (keepInSight.isValid()) {
        const int below = keepInSight.y() + keepInSight.height() - area.y();
        const int roomBelow = area.height() - below;
        if (roomBelow - kGapBelow >= kLeastHeightBelow) {
            top = std::max(top, area.y() + below + kGapBelow);
            height = std::min(height, area.y() + area.height() - top);
        }
    }
    return {left, top, width, height};
}

}  // namespace zentaro
