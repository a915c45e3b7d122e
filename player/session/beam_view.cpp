/*
 * Replays the simulated machine's activity events into one BeamFrame per frame, and draws each as
 * the beam's picture with strips, legend and figures beside it. A BeamWatch has the machine write
 * into its record; Take reads a finished frame and carries the state on, while Peek reads a frame
 * under way on a copy of that state. Frames must reach Take in order, since the current step, the
 * open interrupts and the skip count pass from one to the next. Drawing is written once as
 * templates over two canvases, RGB bytes and 32-bit pixels.
 */
#include "player/session/beam_view.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <string>

#include "engine/intro.h"
#include "machine/hardware.h"
#include "player/text/legend_font.h"

namespace {

constexpr int kComponents = 3;
// Serves both as scanlines per screen row and as dots per frame pixel. The assertion below keeps
// the two equal (640 dots over 320 pixels gives 2), which lets PutPictureLine divide a dot by it.
constexpr int kLinesPerRow = pc::Frame::kHeight / int(kScreenHeight);
static_assert(pc::kDotsShown == kLinesPerRow * pc::Frame::kWidth);

// The legend's text is drawn at this many view pixels a font pixel.
constexpr int kTextScale = 2;
constexpr int kLineGap = 4 * kTextScale;
constexpr int kSwatchSize = kGlyphHeight * kTextScale;
constexpr int kSwatchGap = 4;
constexpr int kFiguresY = pc::kLinesPerFrame + 3;
constexpr int kMarkWidth = 2;

constexpr Rgb kBackground{0, 0, 0};
constexpr Rgb kText{210, 210, 210};
constexpr Rgb kBorder{24, 24, 24};
constexpr Rgb kBlanking{44, 44, 60};
constexpr Rgb kRetrace{96, 40, 40};
constexpr Rgb kNotYetScanned{8, 8, 8};
constexpr Rgb kBeam{255, 255, 255};
constexpr Rgb kStripGround{16, 16, 16};
constexpr int kBeamArm = 4;

// Indexed by BeamActivity's value, as are the colours below: a new activity needs its entry at the
// same position in both. The size is fixed, so a forgotten name would compile and leave a null
// pointer.
const char* const kActivityNames[kBeamActivities] = {
    "outside the frame loop", "waiting in the frame loop", "flip: copy to screen", "flip: copy background",
    "scroller",               "dot curve",                 "wave motion *",        "frame phase",
    "raster phase",           "other interrupt",
};
constexpr Rgb kActivityColours[kBeamActivities] = {
    {40, 40, 40},   {40, 110, 40},  {230, 70, 60},   {240, 150, 50},  {230, 220, 70},
    {70, 150, 240}, {200, 90, 230}, {255, 255, 255}, {110, 230, 230}, {150, 150, 150},
};
// Indexed by BeamMark::Kind, here and in the colours below; DrawLegend walks both up to kWaitEnds.
const char* const kMarkNames[] = {"frame phase enters", "raster phase enters", "status wait ends"};
constexpr Rgb kMarkColours[] = {{255, 255, 255}, {110, 230, 230}, {255, 110, 190}};

Rgb Wide(const uint8_t* dac) { return {pc::DacTo8Bits(dac[0]), pc::DacTo8Bits(dac[1]), pc::DacTo8Bits(dac[2])}; }

pc::Time LineStart(const BeamFrame& f, int line) { return f.start + line * pc::kLineTime; }
// When the beam ends a line's visible dots: where the simulated VGA draws the line.
pc::Time LineDrawn(const BeamFrame& f, int line) { return LineStart(f, line) + pc::kDotsShown * pc::kVgaDot; }
// A whole frame has no beam_at, so every moment of it counts as reached.
bool Reached(const BeamFrame& f, pc::Time t) { return !f.beam_at || t <= *f.beam_at; }

// What the beam shows where it shows no picture, by the status the VGA reports.
Rgb OutsidePicture(int line, int dot) {
  uint8_t status = pc::Vga::StatusAt(line * pc::kLineTime + dot * pc::kVgaDot);
  // Retrace is tested first because the display is disabled during it too; the other order would
  // paint it as blanking.
  if (status & kStatusVerticalRetrace) return kRetrace;
  if (status & kStatusDisplayDisabled) return kBlanking;
  return kBorder;
}

// Each line's dots that the beam has reached, from the line's start.
int DotsReached(const BeamFrame& f, int line) {
  if (!f.beam_at) return pc::kDotsPerLine;
  if (*f.beam_at < LineStart(f, line)) return 0;
  // The 1 added counts the dot the beam stands on: at a line's very start one dot is reached.
  // Lines already passed are held at the full 800.
  return int(std::min<pc::Time>(pc::kDotsPerLine, (*f.beam_at - LineStart(f, line)) / pc::kVgaDot + 1));
}

// A run of one colour along a row.
template <typename Canvas>
void PutRun(Canvas& canvas, int x, int y, int count, typename Canvas::Pixel colour) {
  for (int i = 0; i < count; ++i) canvas.Set(x + i, y, colour);
}

// Returns the y of the next legend line, so callers chain the calls and add kLineGap where a new
// group begins.
int LegendLine(RgbCanvas canvas, int y, const char* text, const Rgb* swatch) {
  int x = kLegendX;
  if (swatch) {
    canvas.Fill(x, y, kSwatchSize, kSwatchSize, *swatch);
    x += kSwatchSize + kSwatchGap;
  }
  DrawText(canvas, x, y, text, kText, kTextScale);
  return y + kSwatchSize + kLineGap;
}

void DrawLegend(RgbCanvas canvas) {
  int y = kLineGap;
  y = LegendLine(canvas, y, "A: colour 1 on the line", nullptr);
  y = LegendLine(canvas, y + kLineGap, "B: marks", nullptr);
  for (int k = 0; k <= BeamMark::kWaitEnds; ++k) y = LegendLine(canvas, y, kMarkNames[k], &kMarkColours[k]);
  y = LegendLine(canvas, y + kLineGap, "C: the processor", nullptr);
  for (int k = 0; k < kBeamActivities; ++k) y = LegendLine(canvas, y, kActivityNames[k], &kActivityColours[k]);
  y = LegendLine(canvas, y + kLineGap, "the beam", nullptr);
  y = LegendLine(canvas, y, "border", &kBorder);
  y = LegendLine(canvas, y, "blanking", &kBlanking);
  y = LegendLine(canvas, y, "retrace", &kRetrace);
  y = LegendLine(canvas, y + kLineGap, "* the model charges time", nullptr);
  y = LegendLine(canvas, y, "  only to primitives: none", nullptr);
  LegendLine(canvas, y, "  in the wave motion", nullptr);
  const char* const letters[] = {"A", "B", "C"};
  const int strips[] = {kColourStripX, kMarkStripX, kActivityStripX};
  for (int s = 0; s < 3; ++s)
    DrawText(canvas, strips[s] + (kStripWidth - TextWidth(letters[s], kTextScale)) / 2, kFiguresY, letters[s], kText,
             kTextScale);
}

// What every view holds before its frame is drawn on it: the background, the
// beam's border, blanking and retrace where it shows no picture, the processor
// strip's ground and the legend. Made once: none of it changes from frame to frame.
const std::vector<uint8_t>& StillParts() {
  static const std::vector<uint8_t> still = [] {
    std::vector<uint8_t> rgb(size_t(kBeamViewWidth) * kBeamViewHeight * kComponents);
    RgbCanvas canvas{rgb, kBeamViewWidth, kBeamViewHeight};
    canvas.Fill(0, 0, kBeamViewWidth, kBeamViewHeight, kBackground);
    // Only the dots outside the picture are set here, as DrawBeam paints the picture's area for
    // each frame.
    for (int line = 0; line < pc::kLinesPerFrame; ++line)
      for (int dot = 0; dot < pc::kDotsPerLine; ++dot)
        if (line >= pc::kLinesShown || dot >= pc::kDotsShown)
          canvas.Set(kBeamPictureX + dot, kBeamPictureY + line, OutsidePicture(line, dot));
    // The marks are sparse, so their strip needs a ground to show between them.
    canvas.Fill(kMarkStripX, 0, kStripWidth, pc::kLinesPerFrame, kStripGround);
    DrawLegend(canvas);
    return rgb;
  }();
  return still;
}

// The still parts in 32-bit pixels of a layout, made again only when the layout
// changes (a window's surface keeps one).
const std::vector<uint32_t>& StillPixels(PixelLayout layout) {
  struct Made {
    PixelLayout layout;
    std::vector<uint32_t> pixels;
  };
  // One copy per thread, so no lock is needed. The returned reference lasts until the same thread
  // asks for another layout, when emplace replaces the pixels.
  thread_local std::optional<Made> made;
  if (!made || made->layout.red_shift != layout.red_shift || made->layout.green_shift != layout.green_shift ||
      made->layout.blue_shift != layout.blue_shift) {
    const std::vector<uint8_t>& rgb = StillParts();
    made.emplace(Made{layout, std::vector<uint32_t>(rgb.size() / kComponents)});
    for (size_t i = 0; i < made->pixels.size(); ++i)
      made->pixels[i] = PackPixel(layout, rgb[i * kComponents], rgb[i * kComponents + 1], rgb[i * kComponents + 2]);
  }
  return made->pixels;
}

// The assignment also gives the caller's vector its size, so it may arrive empty, but nothing may
// be drawn on it before this.
void LayStillParts(RgbCanvas canvas) { canvas.rgb = StillParts(); }
// Around the picture's place only, which DrawBeam covers whole.
void LayStillParts(PixelCanvas canvas) {
  const std::vector<uint32_t>& still = StillPixels(canvas.layout);
  for (int y = 0; y < kBeamViewHeight; ++y) {
    // Rows that hold the picture are copied from dot 640 on, the others from 0. Starting there
    // leaves nothing out on the left only because kBeamPictureX is 0.
    const int from = y >= kBeamPictureY && y < kBeamPictureY + pc::kLinesShown ? kBeamPictureX + pc::kDotsShown : 0;
    memcpy(&canvas.pixels[size_t(y) * canvas.pitch + from], &still[size_t(y) * kBeamViewWidth + from],
           size_t(kBeamViewWidth - from) * sizeof(uint32_t));
  }
}

// A line of the picture from the frame's palette indices, two dots a pixel.
void PutPictureLine(RgbCanvas& canvas, int x, int y, const Rgb* colours, const uint8_t* indices, int dots) {
  uint8_t* out = &canvas.rgb[(size_t(y) * canvas.width + x) * kComponents];
  // A beam stopped inside a pixel shows only the part it reached: 5 dots take pixels 0, 0, 1, 1,
  // 2.
  for (int dot = 0; dot < dots; ++dot, out += kComponents) memcpy(out, colours[indices[dot / kLinesPerRow]].data(), kComponents);
}
void PutPictureLine(PixelCanvas& canvas, int x, int y, const uint32_t* colours, const uint8_t* indices, int dots) {
  uint32_t* out = &canvas.pixels[size_t(y) * canvas.pitch + x];
  for (int dot = 0; dot < dots; ++dot) out[dot] = colours[indices[dot / kLinesPerRow]];
}

// Drawn over the still parts: the picture on the lines the beam has drawn, and
// nothing yet where it has not come.
template <typename Canvas>
void DrawBeam(Canvas& canvas, const pc::Frame& frame, const BeamFrame& a) {
  using Pixel = typename Canvas::Pixel;
  const Pixel not_yet = canvas.Native(kNotYetScanned);
  // Each palette the lines use, in the canvas's colours, made when first met.
  std::vector<Pixel> colours(frame.palettes.size() * 256);
  std::vector<bool> made(frame.palettes.size());
  for (int line = 0; line < pc::kLinesPerFrame; ++line) {
    const int y = kBeamPictureY + line;
    const int reached = DotsReached(a, line);
    if (line < pc::kLinesShown) {
      const int shown = std::min(reached, pc::kDotsShown);
      // The simulated VGA draws a line when its visible dots end, so until then the frame has no
      // valid pixels for it. A beam at dot 300 leaves the whole line in the unscanned colour; at
      // dot 700 the picture's 640 dots are shown.
      if (!Reached(a, LineDrawn(a, line))) {
        PutRun(canvas, kBeamPictureX, y, shown, not_yet);
      } else {
        const size_t p = frame.line_palette[line];
        if (!made[p]) {
          for (size_t i = 0; i < 256; ++i) colours[p * 256 + i] = canvas.Native(Wide(&frame.palettes[p][kComponents * i]));
          made[p] = true;
        }
        PutPictureLine(canvas, kBeamPictureX, y, &colours[p * 256], &frame.pixels[size_t(line) * pc::Frame::kWidth], shown);
      }
    }
    // Covers the still border and blanking the beam has not come to. On a finished line the count
    // is 0 and nothing is drawn.
    PutRun(canvas, kBeamPictureX + reached, y, pc::kDotsPerLine - reached, not_yet);
  }
  // Comes after the lines so that the cross lies on top of them. With an arm of 4, each stroke is
  // 9 pixels long and centred on the beam.
  if (a.beam_at) {
    auto [line, dot] = BeamPositionAt(*a.beam_at - a.start);
    canvas.Fill(kBeamPictureX + dot - kBeamArm, kBeamPictureY + line, 2 * kBeamArm + 1, 1, kBeam);
    canvas.Fill(kBeamPictureX + dot, kBeamPictureY + line - kBeamArm, 1, 2 * kBeamArm + 1, kBeam);
  }
}

// Where in a strip's row a moment falls: the line's time runs across the strip.
int StripColumn(const BeamFrame& a, int line, pc::Time t) {
  // Multiplies before dividing to keep the fraction of the line: a moment halfway along it falls
  // in column 12 of 24. The time must lie within the given line.
  return int((t - LineStart(a, line)) * kStripWidth / pc::kLineTime);
}

template <typename Canvas>
void DrawStrips(Canvas& canvas, const BeamFrame& a) {
  using Pixel = typename Canvas::Pixel;
  Pixel activity_colours[kBeamActivities];
  for (int k = 0; k < kBeamActivities; ++k) activity_colours[k] = canvas.Native(kActivityColours[k]);
  // Moves only forward through the spans, which works because lines and columns are visited in
  // rising time.
  size_t span = 0;
  for (int line = 0; line < pc::kLinesPerFrame; ++line) {
    // Lines the beam has not finished have no colour recorded in colour_one, so their strip keeps
    // the background.
    if (Reached(a, LineDrawn(a, line)))
      PutRun(canvas, kColourStripX, line, kStripWidth, canvas.Native(Wide(a.colour_one[line].data())));
    // A frame that ended before the watch began has no activity to show.
    for (int column = 0; column < kStripWidth && !a.spans.empty(); ++column) {
      // The moment under the column's centre.
      pc::Time t = LineStart(a, line) + (2 * column + 1) * pc::kLineTime / (2 * kStripWidth);
      // The columns after this one are later still, so the rest of the line stays empty.
      if (!Reached(a, t)) break;
      while (span + 1 < a.spans.size() && a.spans[span + 1].first <= t) ++span;
      canvas.Set(kActivityStripX + column, line, activity_colours[int(a.spans[span].second)]);
    }
  }
  for (const BeamMark& m : a.marks) {
    // Read keeps only marks from the frame's start up to, but not including, its end, so the line
    // is never negative.
    int line = int((m.time - a.start) / pc::kLineTime);
    // A mark is 2 pixels wide: one that falls in column 23 is moved to 22 to stay inside the
    // strip.
    int column = std::min(StripColumn(a, line, m.time), kStripWidth - kMarkWidth);
    canvas.Fill(kMarkStripX + column, line, kMarkWidth, 1, kMarkColours[m.kind]);
  }
}

template <typename Canvas>
void DrawFigures(Canvas& canvas, const BeamFrame& a) {
  char text[96];
  // The dash stands until a first whole pass has been measured.
  char pass[24] = "-";
  if (a.pass_lines) snprintf(pass, sizeof pass, "%.1f lines", *a.pass_lines);
  int n = snprintf(text, sizeof text, "busy %.1f%%   pass %s   frames skipped %d", 100 * a.busy_share, pass,
                   a.frames_skipped);
  if (a.beam_at) {
    BeamPosition beam = BeamPositionAt(*a.beam_at - a.start);
    // Continues the same text at n, the length written so far. The space left is found by
    // subtraction, so the first part must stay shorter than the buffer.
    snprintf(text + n, sizeof text - size_t(n), "   beam at line %d dot %d", beam.line, beam.dot);
  }
  DrawText(canvas, kBeamPictureX + 4, kFiguresY, text, kText, kTextScale);
}

// The order matters: the still parts overwrite what is under them, and on the RGB canvas they also
// give the vector its size.
template <typename Canvas>
void DrawView(Canvas canvas, const pc::Frame& frame, const BeamFrame& activity) {
  LayStillParts(canvas);
  DrawBeam(canvas, frame, activity);
  DrawStrips(canvas, activity);
  DrawFigures(canvas, activity);
}

}  // namespace

BeamPosition BeamPositionAt(pc::Time into_frame) {
  return {int(into_frame / pc::kLineTime), int(into_frame % pc::kLineTime / pc::kVgaDot)};
}

std::array<uint8_t, 3> ActivityColour(BeamActivity activity) { return kActivityColours[int(activity)]; }
std::array<uint8_t, 3> MarkColour(BeamMark::Kind kind) { return kMarkColours[kind]; }

BeamActivity BeamFrame::ActivityAt(pc::Time t) const {
  // Finds the first span that begins after t; the one before it is in force. With spans at 0, 50
  // and 90, t = 50 gives the span at 50. Before the first span, or with none, the answer is
  // kOutsideLoop.
  auto after = std::upper_bound(spans.begin(), spans.end(), t,
                                [](pc::Time time, const auto& span) { return time < span.first; });
  return after == spans.begin() ? BeamActivity::kOutsideLoop : std::prev(after)->second;
}

// The machine holds a pointer to record_ from here until the destructor detaches it, so the
// machine must outlive the watch.
BeamWatch::BeamWatch(pc::Machine& machine) : machine_(machine) { machine_.AttachActivity(&record_); }
BeamWatch::~BeamWatch() { machine_.AttachActivity(nullptr); }

// An open interrupt hides the step it broke into, and the innermost one wins. Before the first
// step mark, and from kStepShutDown on, the processor counts as outside the loop.
BeamActivity BeamWatch::State::Current() const {
  if (!handlers.empty()) return handlers.back();
  if (!step) return BeamActivity::kOutsideLoop;
  switch (LoopStep(*step)) {
    case kStepWaitForFrame: return BeamActivity::kWaiting;
    case kStepCopyToScreen: return BeamActivity::kCopyToScreen;
    case kStepCopyBackground: return BeamActivity::kCopyBackground;
    case kStepScroller: return BeamActivity::kScroller;
    case kStepDotCurve: return BeamActivity::kDotCurve;
    case kStepWaveMotion: return BeamActivity::kWaveMotion;
    case kStepShutDown: break;
  }
  return BeamActivity::kOutsideLoop;
}

// Both phases run on the timer vector, so the handler's body tells them apart. A timer interrupt
// with another body counts as other.
BeamActivity BeamWatch::HandlerActivity(const pc::ActivityEvent& entry) const {
  InterruptBody body = machine_.BodyAt(entry.handler);
  if (entry.value == kTimerVector && body == &FramePhaseHandler) return BeamActivity::kFramePhase;
  if (entry.value == kTimerVector && body == &RasterPhaseHandler) return BeamActivity::kRasterPhase;
  return BeamActivity::kOtherInterrupt;
}

// Replays the recorded events before end on top of s, leaving s as it stands at end. Events older
// than the frame's start still move the state and can change the first span's activity, but they
// add no marks.
BeamFrame BeamWatch::Read(const pc::Frame& frame, pc::Time end, State& s) const {
  BeamFrame a;
  a.start = frame.start;
  a.spans.emplace_back(a.start, s.Current());
  auto note = [&](pc::Time t) {
    BeamActivity now = s.Current();
    // A step that took no modelled time leaves no span.
    if (t <= a.spans.back().first) a.spans.back().second = now;
    else if (now != a.spans.back().second) a.spans.emplace_back(t, now);
    // Rewriting the last span can make it equal to the one before. After waiting at 0 and scroller
    // at 40, a return to waiting at 40 rewrites the second span, which is then dropped, leaving
    // waiting from 0.
    if (a.spans.size() > 1 && a.spans.back().second == a.spans[a.spans.size() - 2].second) a.spans.pop_back();
  };
  // Colour 1 on the lines below the picture follows from the last line's DAC and
  // the writes after the beam drew it. A frame under way has its lines up to the
  // beam.
  int lines_drawn = 0;
  while (lines_drawn < pc::kLinesPerFrame && LineDrawn(a, lines_drawn) <= end) ++lines_drawn;
  std::array<uint8_t, 3> colour_one{};
  // With fewer lines drawn the last visible line's palette is not ready, and the black default
  // goes unused because no line below the picture is filled either.
  if (lines_drawn >= pc::kLinesShown)
    memcpy(colour_one.data(), &frame.PaletteOf(pc::kLinesShown - 1)[kComponents * kLetterColour], kComponents);
  std::vector<std::pair<pc::Time, std::array<uint8_t, 3>>> later_colours;
  for (const pc::ActivityEvent& e : record_.events()) {
    // Relies on events being in time order. One that falls exactly at end belongs to the next
    // frame.
    if (e.time >= end) break;
    bool inside = e.time >= a.start;
    switch (e.kind) {
      case pc::ActivityEvent::kStepBegins:
        // A pass runs from the copy to screen until the loop waits again or shuts down. Its start
        // is kept in the state, so a pass that crosses frames is measured whole and can exceed 449
        // lines.
        if (e.value == kStepCopyToScreen) {
          s.pass_start = e.time;
          s.pass_since_phase = true;
        } else if ((e.value == kStepWaitForFrame || e.value == kStepShutDown) && s.pass_start) {
          s.pass_lines = double(e.time - *s.pass_start) / double(pc::kLineTime);
          s.pass_start.reset();
        }
        s.step = e.value;
        break;
      case pc::ActivityEvent::kInterruptEnters: {
        BeamActivity handler = HandlerActivity(e);
        if (handler == BeamActivity::kFramePhase) {
          // A phase counts as a skip when no pass began since the phase before it. For phase,
          // pass, phase, phase, only the third phase adds 1; phase_seen keeps the very first from
          // counting.
          if (s.phase_seen && !s.pass_since_phase) ++s.frames_skipped;
          s.phase_seen = true;
          s.pass_since_phase = false;
        }
        // Other interrupts appear in the spans but get no mark.
        if (inside && handler != BeamActivity::kOtherInterrupt)
          a.marks.push_back(BeamMark{handler == BeamActivity::kFramePhase ? BeamMark::kFramePhase : BeamMark::kRasterPhase,
                                     e.time});
        s.handlers.push_back(handler);
        break;
      }
      case pc::ActivityEvent::kInterruptLeaves:
        // A watch attached during an interrupt sees its end without its entry, so the stack may be
        // empty here.
        if (!s.handlers.empty()) s.handlers.pop_back();
        break;
      case pc::ActivityEvent::kStatusWaitEnds:
        if (inside) a.marks.push_back(BeamMark{BeamMark::kWaitEnds, e.time});
        break;
      case pc::ActivityEvent::kDacEntry:
        // Earlier writes are left out because the palettes of the visible lines already hold their
        // effect.
        if (e.value == kLetterColour && e.time >= LineDrawn(a, pc::kLinesShown - 1)) later_colours.emplace_back(e.time, e.colour);
        break;
    }
    note(e.time);
  }
  for (int line = 0; line < lines_drawn; ++line) {
    if (line < pc::kLinesShown) {
      memcpy(a.colour_one[line].data(), &frame.PaletteOf(line)[kComponents * kLetterColour], kComponents);
      continue;
    }
    for (const auto& [t, colour] : later_colours)
      if (t < LineDrawn(a, line)) colour_one = colour;
    a.colour_one[line] = colour_one;
  }
  pc::Time busy = 0;
  for (size_t i = 0; i < a.spans.size(); ++i) {
    // A span lasts until the next one begins, and the last until end.
    pc::Time until = i + 1 < a.spans.size() ? a.spans[i + 1].first : end;
    BeamActivity what = a.spans[i].second;
    if (what != BeamActivity::kOutsideLoop && what != BeamActivity::kWaiting) busy += until - a.spans[i].first;
  }
  // The floor of 1 avoids dividing by zero when Peek is called at the very start of a frame; the
  // share is then 0.
  a.busy_share = double(busy) / double(std::max<pc::Time>(end - a.start, 1));
  a.pass_lines = s.pass_lines;
  a.frames_skipped = s.frames_skipped;
  return a;
}

BeamFrame BeamWatch::Take(const pc::Frame& frame) {
  pc::Time end = frame.start + pc::kFrameTime;
  BeamFrame a = Read(frame, end, state_);
  // Must follow Read, which has by now folded these events into state_. If they stayed in the
  // record, the next Take would replay them and count their skips again.
  record_.Forget(end);
  return a;
}

BeamFrame BeamWatch::Peek(const pc::Frame& frame_so_far, pc::Time now) const {
  // Read changes the state it is given. Working on a copy leaves state_ as it was, so the later
  // Take can replay the same events from the same starting point.
  State copy = state_;
  BeamFrame a = Read(frame_so_far, now, copy);
  // Marks the frame as partial, which makes the drawing stop at this moment and show the cross.
  a.beam_at = now;
  return a;
}

std::vector<uint8_t> BeamViewRgb(const pc::Frame& frame, const BeamFrame& activity) {
  std::vector<uint8_t> rgb;
  DrawView(RgbCanvas{rgb, kBeamViewWidth, kBeamViewHeight}, frame, activity);
  return rgb;
}

// Rows are addressed through pitch, so a surface wider than the view keeps its extra pixels
// untouched.
void DrawBeamView(const pc::Frame& frame, const BeamFrame& activity, PixelLayout layout, uint32_t* pixels, int pitch) {
  DrawView(PixelCanvas{pixels, pitch, kBeamViewWidth, kBeamViewHeight, layout}, frame, activity);
}

int BeamLegendLetterHeight() { return kGlyphHeight * kTextScale; }
