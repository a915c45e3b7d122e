// The beam view: a frame as the beam scans it, all 800 dots of all 449 lines,
// with three strips beside each scanline (colour 1 of the DAC on that line; the
// timer phases' entries and the ends of status-port waits; what the processor was
// doing), a legend and a line of figures. Made from the simulated PC's activity
// record, which a BeamWatch keeps while a session runs.
#pragma once
#include <stdint.h>

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "pc/machine.h"
#include "pc/vga.h"
#include "player/picture/frame_images.h"

// The view's size, and where in it the 640x400 picture stands: beam line L, dot D
// is view pixel (D, L), so picture pixel (x, y) of a frame's scanline y is dots
// 2x and 2x + 1 of line y.
constexpr int kBeamPictureX = 0;
constexpr int kBeamPictureY = 0;
// The strips stand right of the beam's lines: each as wide as this, the time of a
// line running left to right, a gap before each and before the legend.
constexpr int kStripWidth = 24;
constexpr int kStripGap = 8;
constexpr int kColourStripX = pc::kDotsPerLine + kStripGap;
constexpr int kMarkStripX = kColourStripX + kStripWidth + kStripGap;
constexpr int kActivityStripX = kMarkStripX + kStripWidth + kStripGap;
constexpr int kLegendX = kActivityStripX + kStripWidth + kStripGap;
constexpr int kLegendWidth = 224;   // the legend's longest line, and a margin
constexpr int kFiguresHeight = 15;  // the line of figures under the beam's lines
constexpr int kBeamViewWidth = kLegendX + kLegendWidth;
constexpr int kBeamViewHeight = pc::kLinesPerFrame + kFiguresHeight;

// What the processor did, as the processor strip shows it.
enum class BeamActivity : uint8_t {
  kOutsideLoop,  // before the frame loop began or after it ended
  kWaiting,      // the frame loop waits for the frame phase
  kCopyToScreen,
  kCopyBackground,
  kScroller,
  kDotCurve,
  kWaveMotion,
  kFramePhase,
  kRasterPhase,
  kOtherInterrupt,
};
constexpr int kBeamActivities = int(BeamActivity::kOtherInterrupt) + 1;

struct BeamMark {
  enum Kind : uint8_t { kFramePhase, kRasterPhase, kWaitEnds } kind;
  pc::Time time;
};

// One frame's activity, from the beam's line 0 to the end of its last line.
struct BeamFrame {
  pc::Time start = 0;
  // What the processor did from each moment on, in time order; the first at start.
  // None for a frame that ended before the watch began.
  std::vector<std::pair<pc::Time, BeamActivity>> spans;
  std::vector<BeamMark> marks;
  // Colour 1 of the DAC on each line, as the beam finished the line's visible part
  // (0..63 a component).
  std::array<std::array<uint8_t, 3>, pc::kLinesPerFrame> colour_one{};
  double busy_share = 0;                  // of the frame: the pass's steps and the interrupts
  std::optional<double> pass_lines;       // the last whole pass, in lines of the beam
  int frames_skipped = 0;                 // frame phases so far that started no pass
  std::optional<pc::Time> beam_at;        // a frame stopped part way: where the beam is

  BeamActivity ActivityAt(pc::Time t) const;
};

// Keeps an activity record on a machine while it lives, and reads each frame's
// activity out of it.
class BeamWatch {
 public:
  explicit BeamWatch(pc::Machine& machine);
  ~BeamWatch();
  BeamWatch(const BeamWatch&) = delete;
  BeamWatch& operator=(const BeamWatch&) = delete;
  // Every frame the beam draws, in turn, as it ends (the session's on_display).
  BeamFrame Take(const pc::Frame& frame);
  // The frame under way, up to now, without using up its record.
  BeamFrame Peek(const pc::Frame& frame_so_far, pc::Time now) const;

 private:
  struct State {
    std::optional<uint8_t> step;         // the intro's last step mark
    std::vector<BeamActivity> handlers;  // the interrupts under way, innermost last
    std::optional<pc::Time> pass_start;
    std::optional<double> pass_lines;
    bool phase_seen = false, pass_since_phase = false;
    int frames_skipped = 0;
    BeamActivity Current() const;
  };
  BeamFrame Read(const pc::Frame& frame, pc::Time end, State& state) const;
  BeamActivity HandlerActivity(const pc::ActivityEvent& entry) const;

  pc::Machine& machine_;
  pc::ActivityRecord record_;
  State state_;
};

// Where the beam stands a time into its frame: on which line, at which dot.
struct BeamPosition {
  int line, dot;
};
BeamPosition BeamPositionAt(pc::Time into_frame);

// The view as 8-bit RGB, kBeamViewWidth x kBeamViewHeight.
std::vector<uint8_t> BeamViewRgb(const pc::Frame& frame, const BeamFrame& activity);
// The same view drawn straight into kBeamViewWidth x kBeamViewHeight 32-bit pixels
// laid out as given (a screen's surface); pitch counts pixels from one row to the next.
void DrawBeamView(const pc::Frame& frame, const BeamFrame& activity, PixelLayout layout, uint32_t* pixels, int pitch);
// How tall the legend's letters are, in the view's pixels: what a page needs to
// keep them legible.
int BeamLegendLetterHeight();
// The colour each activity and mark is drawn in, as the legend shows them.
std::array<uint8_t, 3> ActivityColour(BeamActivity activity);
std::array<uint8_t, 3> MarkColour(BeamMark::Kind kind);
