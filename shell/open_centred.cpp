#include "open_centred.h"

#include "window_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace zentaro {
namespace {

// Centres the window's frame when it opens. The frame is known only once the
// window manager has framed the window, and the window system layer reads it
// only when the window's geometry is reported to it, which may come before
// the framing. So for a while after a show, look for the frame; while it
// stays unknown, resize the window by a pixel and back now and then, whose
// report brings the frame along; once it is known, centre the frame (the
// same way FixedFrameKeeper settles the program's fixed windows).
class CentreWhenOpened : public QObject {
public:
    explicit CentreWhenOpened(QWidget* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
        look_.setInterval(kLookMs);
        connect(&look_, &QTimer::timeout, this, [this] { Look(); });
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {  // not a window coming back from minimised
            centrings_ = 0;
            centredFramed_ = false;
            Centre();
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
            const QPoint centre = CentredPosition(window_->frameGeometry().size());
            const bool clientWhereFrameShouldBe =
                window_->geometry().topLeft() == centre && window_->frameGeometry().topLeft() != centre;
            if (!centredFramed_ || (clientWhereFrameShouldBe && centrings_ < kMaxCentrings)) {
                centredFramed_ = true;
                Centre();
            }
        } else if (steps_ == nextWiggle_ && QGuiApplication::platformName() == QLatin1String("xcb")) {
            window_->resize(window_->size() + QSize(0, 1));
            wiggled_ = true;
            nextWiggle_ = 2 * nextWiggle_ + 1;
        }
        if (++steps_ >= kLookSteps) look_.stop();  // without a window manager it stays as placed
    }

    void Centre() {
        ++centrings_;
        window_->move(CentredPosition(window_->frameGeometry().size()));
    }

    QWidget* window_;
    QTimer look_;
    int steps_ = 0;
    int nextWiggle_ = kFirstWiggle;
    bool wiggled_ = false;
    bool centredFramed_ = false;
    int centrings_ = 0;
};

}  // namespace

void KeepCentredWhenOpened(QWidget* window) { new CentreWhenOpened(window); }

}  // namespace zentaro
