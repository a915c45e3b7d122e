// The frame engine on the simulated PC: start-up and shutdown order, the two timer
// phases, the keyboard, the frame buffers and the page flip, the clock afterwards.
#include <gtest/gtest.h>

#include "effects/effects.h"
#include "machine/hardware.h"
#include "machine/machine_services.h"
#include "pc/models.h"
#include "tests/test_support.h"

using pc::TraceEvent;

namespace {

constexpr FarAddress kBiosTimer = pc::kBiosTimerHandler;

SessionConfig KeyAt(int frame, uint16_t key = kEscKey) {
  SessionConfig c;
  c.frames = frame;
  c.key_code = key;
  return c;
}


// From the second on, each frame phase before interrupt `end` must arrive a little
// before the retrace (the cycle is shorter than a frame) and so wait only a little.
// Says what the first one out of step did, or nothing.
std::string FramePhasesOutOfStep(const std::vector<PhaseEvent>& phases, size_t end) {
  for (size_t i = 2; i < end; i += 2) {
    std::string which = "frame phase " + std::to_string(i / 2);
    if (phases[i].body != &FramePhaseHandler) return which + " is another interrupt";
    int line = pc::Vga::LineAt(phases[i].time);
    if (line < 380) return which + " came early, at line " + std::to_string(line);
    if (line >= pc::kVerticalRetraceStart) return which + " missed the retrace, at line " + std::to_string(line);
  }
  return "";
}

}  // namespace

TEST(StartUp, RunsItsStepsInOrderAndSavesTheVectorBeforeInstalling) {
  Session s(KeyAt(5));
  TraceLog r;
  r.Attach(s.machine());
  std::vector<PhaseEvent> phases;
  RecordPhases(s.machine(), phases);
  ASSERT_EQ(s.Run(), 0);

  int first_alloc = r.Find(TraceEvent::kServiceCall, kDosServices, kDosAllocate);
  int second_alloc = r.Find(TraceEvent::kServiceCall, kDosServices, kDosAllocate, first_alloc + 1);
  int setup_line = r.Find(TraceEvent::kServiceCall, kVideoServices, kVideoWriteCell);
  int graphics = r.Find(TraceEvent::kServiceCall, kVideoServices, kVideoSetMode);
  int dots = r.Find(TraceEvent::kPortWrite, kDacWriteIndex, 128);
  int gradient = r.Find(TraceEvent::kPortWrite, kDacWriteIndex, 2);
  int save = r.Find(TraceEvent::kServiceCall, kDosServices, kDosGetVector);
  ASSERT_GE(first_alloc, 0);
  EXPECT_LT(first_alloc, second_alloc);
  EXPECT_LT(second_alloc, setup_line);
  EXPECT_LT(setup_line, graphics);
  EXPECT_EQ(r.events[graphics].value_or_ax & 0xFF, kModeGraphics320x200);
  EXPECT_LT(graphics, dots);
  EXPECT_LT(dots, gradient);
  EXPECT_LT(gradient, save);
  for (int i = 0; i <= save; ++i) ASSERT_TRUE(SameAddress(r.events[i].timer_vector, kBiosTimer)) << i;
  // The timer's rate is not touched at installation: the first phase comes at the
  // standard rate, up to 55 ms later.
  ASSERT_FALSE(phases.empty());
  EXPECT_EQ(phases[0].body, &FramePhaseHandler);
  double wait = pc::ToSeconds(phases[0].time - r.events[save].time);
  EXPECT_LT(wait, 65536.0 / kPitInputHz + 0.001);
  EXPECT_EQ(r.Find(TraceEvent::kPortWrite, kPitControl), r.Find(TraceEvent::kPortWrite, kPitControl, -1, save));
}

TEST(Shutdown, PutsTheVectorBackBeforeTheRateAndTakesOneKey) {
  SessionConfig c = KeyAt(20);
  Session s(c);
  TraceLog r;
  r.Attach(s.machine());
  // A second key waiting with the first: it stays for whatever runs next.
  s.on_frame = [&](int number, const pc::Frame&) {
    if (number == 19) s.machine().keyboard.Press(s.machine().now() + 1, 0x1E61, false);
  };
  ASSERT_EQ(s.Run(), 0);
  int text_mode = -1;
  for (int i = 0; i < int(r.events.size()); ++i)
    if (r.events[i].kind == TraceEvent::kServiceCall && r.events[i].port_or_vector == kVideoServices &&
        r.events[i].value_or_ax == ServiceAx(kVideoSetMode, kModeText80x25))
      text_mode = i;
  ASSERT_GT(text_mode, 0);
  // The last timer write before text mode: control byte and count 0, with the
  // BIOS handler already back on the vector.
  int control = -1;
  for (int i = 0; i < text_mode; ++i)
    if (r.events[i].kind == TraceEvent::kPortWrite && r.events[i].port_or_vector == kPitControl) control = i;
  ASSERT_GT(control, 0);
  EXPECT_TRUE(SameAddress(r.events[control].timer_vector, kBiosTimer));
  EXPECT_EQ(r.events[control + 1].value_or_ax, 0);
  EXPECT_EQ(r.events[control + 2].value_or_ax, 0);
  EXPECT_EQ(s.machine().pit.period_ticks(), 65536u);
  int take = r.Find(TraceEvent::kServiceCall, kKeyboardServices, kKeyboardRead, control);
  EXPECT_GT(take, control);
  EXPECT_LT(take, text_mode);
  EXPECT_GT(r.Find(TraceEvent::kServiceCall, kVideoServices, kVideoScrollUp, text_mode), text_mode);
  EXPECT_EQ(s.machine().keyboard.BufferedKeys(), 1);
  EXPECT_TRUE(SameAddress(s.machine().Vector(kTimerVector), kBiosTimer));
}

TEST(Shutdown, PrintsTheCreditsOnACleanTextScreen) {
  Session s(KeyAt(3));
  ASSERT_EQ(s.Run(), 0);
  std::vector<std::string> screen = s.TextScreen();
  ASSERT_EQ(screen.size(), 7u) << "eight lines, the last one empty";
  EXPECT_EQ(screen[0], "Parallax are: Tinman, Vortex and Halcyon");
  EXPECT_EQ(screen[1], "");
  EXPECT_EQ(screen[2], "E-MAIL address(Halcyon): halcyon@parallax.example");
  EXPECT_EQ(screen[4], "For joining or giving us free disks:");
  EXPECT_EQ(screen[5].rfind("Vortex of Parallax, ", 0), 0u);
  EXPECT_EQ(screen[6].rfind("Tinman of Parallax, ", 0), 0u);
  for (const std::string& line : screen) EXPECT_LE(line.size(), 79u);
  EXPECT_EQ(s.machine().memory.Read8(kBiosDataSegment, kBdaCursorRow), 8) << "cursor below the credits";
  EXPECT_TRUE(s.machine().dos.standard_output().empty());
}

TEST(StartUp, SetUpLineStandsOnTheScreenTheProgramFound) {
  // The run ends before the credits would hide it: check the screen in graphics.
  Session s(KeyAt(2));
  std::string row1;
  s.on_frame = [&](int number, const pc::Frame&) {
    if (number == 1) row1 = s.machine().bios.TextRow(1);
  };
  ASSERT_EQ(s.Run(), 0);
  EXPECT_EQ(row1, "Please wait, setting up...");
}

TEST(TimerPhases, AlternateAndEveryFramePhaseCatchesTheRetrace) {
  Session s(KeyAt(600));  // more than five bobs of the wave
  std::vector<PhaseEvent> phases;
  RecordPhases(s.machine(), phases);
  TraceLog r;
  r.Attach(s.machine());
  ASSERT_EQ(s.Run(), 0);
  ASSERT_GT(phases.size(), 1000u);
  for (size_t i = 0; i + 1 < phases.size(); ++i)
    ASSERT_NE(phases[i].body, phases[i + 1].body) << "at interrupt " << i;
  EXPECT_EQ(FramePhasesOutOfStep(phases, phases.size()), "");
  // The frame phase programs the timer in the retrace.
  for (const TraceEvent& e : r.events)
    if (e.kind == TraceEvent::kPortWrite && e.port_or_vector == kPitControl &&
        s.machine().BodyAt(e.timer_vector) == &FramePhaseHandler) {
      int line = pc::Vga::LineAt(e.time);
      ASSERT_TRUE(line >= pc::kVerticalRetraceStart && line < pc::kVerticalRetraceEnd) << line;
    }
}

namespace {

// A program of the test's own: a screen full of colour 1 and the intro's two timer
// phases with a fixed raster count, for a number of frames.
uint16_t g_count;
int g_frames;

void FixedBarsProgram() {
  SetUpFrameBuffers();
  FillRasterColours();
  EnterGraphicsMode();
  LoadFarSlot(kDestinationSlot, VirtualScreen);
  for (uint32_t i = 0; i < kScreenBytes; i += 4) FarWrite32(kDestinationSlot, i, 0x01010101);
  FlipPage();
  RasterStartCount = g_count;
  InstallTimerPhases();
  for (int i = 0; i < g_frames; ++i) {
    FrameFlag = 0;
    while (FrameFlag == 0) IdleHint();
  }
  RemoveTimerPhases();
  ExitProgram(0);
}

pc::Frame BarsFrame(uint16_t count) {
  g_count = count;
  g_frames = 6;
  pc::Machine m;
  std::vector<pc::Frame> frames;
  m.vga.SetFrameListener([&](const pc::Frame& f) { frames.push_back(f); });
  EXPECT_EQ(m.Run(&FixedBarsProgram, EmbeddedProgramImage()), 0);
  return frames.at(frames.size() - 2);
}

}  // namespace

TEST(TimerPhases, BarsCoverFortyFourScanlinesWhereTheCountPutsThem) {
  // 151 ticks for four scanlines is a little less than their 151.7: low on the
  // screen the bars start one line above the letters (255 for 256, 351 for 352).
  struct Case {
    uint16_t count;
    int letters_top_line;  // 4 lines for every 151 ticks above 1380
  } cases[] = {{1376, 0}, {1380, 0}, {8024, 176}, {11044, 256}, {14668, 352}};
  for (const Case& c : cases) {
    pc::Frame f = BarsFrame(c.count);
    int first = FirstBarLine(f);
    ASSERT_GE(first, 0) << c.count;
    EXPECT_LE(abs(first - c.letters_top_line), 1) << "count " << c.count << " puts the bars at " << first;
    for (int line = 0; line < first; ++line) ASSERT_EQ(ColourOne(f, line), Raster(0)) << line;
    for (int m = 1; m <= 44; ++m) ASSERT_EQ(ColourOne(f, first + m - 1), Raster(m)) << c.count << " " << m;
    for (int line = first + 44; line < pc::Frame::kHeight; ++line) ASSERT_EQ(ColourOne(f, line), Raster(44));
  }
}

TEST(Keyboard, KeyDuringStartUpGivesExactlyOnePass) {
  Session s(KeyAt(0));
  ASSERT_EQ(s.Run(), 0);
  EXPECT_EQ(PassCount, 1u);
  EXPECT_EQ(s.frame_phases(), 1);
  EXPECT_EQ(s.machine().keyboard.BufferedKeys(), 0);
  EXPECT_EQ(s.TextScreen().size(), 7u);
}

TEST(Keyboard, AnyKeySetsQuitFlagAtTheNextPhaseAndExtendedKeysCount) {
  for (uint16_t key : {kEscKey, uint16_t(0x3B00), uint16_t(0x4B00), uint16_t(0x3920)}) {
    Session s(KeyAt(50, key));
    std::vector<PhaseEvent> phases;
    RecordPhases(s.machine(), phases);
    pc::Time pressed = 0;
    s.on_frame = [&](int number, const pc::Frame& f) {
      if (number == 49) pressed = f.start + pc::kFrameTime;  // the start of frame 50
    };
    ASSERT_EQ(s.Run(), 0);
    size_t next = 0;
    while (next < phases.size() && phases[next].time < pressed) ++next;
    ASSERT_LT(next + 1, phases.size()) << std::hex << key;
    EXPECT_EQ(phases[next].quit_flag, 0);
    EXPECT_EQ(phases[next + 1].quit_flag, 1) << "set by the first phase after the key";
  }
}

TEST(FrameLoop, ASlowProcessorSkipsFramesWhileThePhasesGoOn) {
  SessionConfig c = KeyAt(120);
  c.machine.cpu = &pc::kSlow386;
  Session s(c);
  int barred_frames = 0;
  s.on_frame = [&](int, const pc::Frame& f) { barred_frames += FirstBarLine(f) >= 0; };
  ASSERT_EQ(s.Run(), 0);
  EXPECT_GE(s.frame_phases(), 120) << "the pass under way at the key runs to its end";
  EXPECT_LT(PassCount, 120u / 2);
  EXPECT_GT(PassCount, 2u);
  EXPECT_GE(barred_frames, 118) << "the bars are drawn in every frame";
}

TEST(FrameLoop, PhasesStayInStepWhenAPassEndsBetweenThem) {
  // Processors between the fast and the slow model whose passes end now before,
  // now after a raster phase: a new RasterStartCount must not stretch or shrink
  // the cycle, or a frame phase waits long, its control byte finds the square wave
  // low and raises an interrupt at once, and the raster phase follows it straight
  // away, frame after frame, leaving the loop almost no time.
  for (int percent : {72, 88}) {
    auto between = [percent](pc::Time fast, pc::Time slow) { return fast + (slow - fast) * percent / 100; };
    const pc::CpuModel& f = pc::kFast486;
    const pc::CpuModel& w = pc::kSlow386;
    const pc::CpuModel model{"between", "",
                             between(f.port_access, w.port_access), between(f.memory_access, w.memory_access),
                             between(f.video_access, w.video_access), between(f.copy_dword, w.copy_dword),
                             between(f.video_copy_dword, w.video_copy_dword), between(f.copy_word, w.copy_word),
                             between(f.service_call, w.service_call), between(f.interrupt_entry, w.interrupt_entry)};
    SessionConfig c = KeyAt(150);
    c.machine.cpu = &model;
    Session s(c);
    std::vector<PhaseEvent> phases;
    RecordPhases(s.machine(), phases);
    ASSERT_EQ(s.Run(), 0);
    ASSERT_GE(phases.size(), 2 * 150u);
    EXPECT_EQ(FramePhasesOutOfStep(phases, 2 * 150), "") << percent << "%";
    EXPECT_GE(PassCount, 150u / 8) << percent << "%: the loop keeps its time";
  }
}

TEST(FrameLoop, AProcessorTooSlowForTheBarsStillEndsOnAKeyWithTheMachineAsItWas) {
  // Below DOSBox's 1500 cycles or so the 44 bars take more than a scanline each:
  // low on the screen they run past the display's end (at 200 cycles they take
  // longer than a frame), the frame phase comes after the retrace and waits for
  // the next one, and the raster phase must not then follow it at once. Each speed
  // from 100 to 1500 cycles, in steps of 50: among them are speeds that need each
  // of the two signs by which a frame phase knows it is out of step.
  constexpr int kKeySeconds = 10;
  std::vector<std::string> credits;
  {
    Session fast(KeyAt(3));
    ASSERT_EQ(fast.Run(), 0);
    credits = fast.TextScreen();
  }
  for (int cycles = 100; cycles <= 1500; cycles += 50) {
    const pc::CpuModel cpu = pc::DosBoxCpu(cycles);
    SessionConfig config;
    config.frames.reset();
    config.key_time = pc::Seconds(kKeySeconds);
    config.machine.cpu = &cpu;
    config.machine.time_limit = pc::Seconds(kKeySeconds + 1);  // the pass under way at the key ends
    Session s(config);
    try {
      EXPECT_EQ(s.Run(), 0) << cycles;
    } catch (const pc::MachineFault& fault) {
      ADD_FAILURE() << cycles << " cycles: " << fault.what();
      continue;
    }
    EXPECT_EQ(s.TextScreen(), credits) << cycles;
    EXPECT_TRUE(SameAddress(s.machine().Vector(kTimerVector), kBiosTimer)) << cycles;
    EXPECT_EQ(s.machine().pit.period_ticks(), 65536u) << cycles;
  }
}

TEST(FrameLoop, AFastProcessorMakesOnePassAFrame) {
  Session s(KeyAt(200));
  ASSERT_EQ(s.Run(), 0);
  EXPECT_EQ(PassCount, 200u);
}

TEST(Memory, LackingMemoryEndsWith203AndOneLineBeforeAnythingElse) {
  // Each block costs DOS a 16-byte header besides: 71744 bytes are not enough.
  for (uint32_t free : {0u, 63999u, 64000u + 7744u}) {
    SessionConfig c = KeyAt(5);
    c.machine.free_memory = free;
    Session s(c);
    TraceLog r;
    r.Attach(s.machine());
    ASSERT_EQ(s.Run(), 203) << free;
    EXPECT_EQ(s.machine().dos.standard_output(), "Runtime error 203 at 0810:0000.\r\n");
    for (const TraceEvent& e : r.events) {
      EXPECT_NE(e.kind, TraceEvent::kPortWrite) << "the hardware stays untouched";
      if (e.kind == TraceEvent::kServiceCall && e.port_or_vector != kDosServices) {
        EXPECT_EQ(e.port_or_vector, kVideoServices);
        EXPECT_EQ(e.value_or_ax >> 8, kVideoDisplayCombination) << "only the machine check asks the BIOS";
      }
    }
    EXPECT_EQ(s.machine().bios.TextRow(1), "Runtime error 203 at 0810:0000.") << "on the screen, as DOS shows it";
    EXPECT_EQ(s.machine().bios.TextRow(2), "") << "no set-up line";
    EXPECT_TRUE(SameAddress(s.machine().Vector(kTimerVector), kBiosTimer));
  }
  SessionConfig c = KeyAt(2);
  c.machine.free_memory = 64000 + 16 + 7744;
  Session enough(c);
  EXPECT_EQ(enough.Run(), 0) << "71760 bytes are enough";
}

namespace {
void FlipTwiceProgram() {
  SetUpFrameBuffers();
  LoadFarSlot(kDestinationSlot, VirtualScreen);
  for (uint32_t i = 0; i < kScreenBytes; ++i) FarWrite8(kDestinationSlot, i, uint8_t(i * 7));
  FlipPage();
  LoadFarSlot(kSourceSlot, kGraphicsSegment);
  for (uint32_t i = 0; i < kScreenBytes; i += 997)
    if (FarRead8(kSourceSlot, i) != uint8_t(i * 7)) ExitProgram(1);
  FlipPage();  // nothing drawn in between: the background reaches the screen
  ExitProgram(0);
}
}  // namespace

TEST(FrameBuffers, FlipShowsThePreviousCompositionThenLaysTheBackground) {
  pc::Machine m;
  pc::ProgramImage image = EmbeddedProgramImage();
  ASSERT_EQ(m.Run(&FlipTwiceProgram, image), 0);
  EXPECT_EQ(memcmp(m.memory.At(kGraphicsSegment), image.background.data() + 800, kScreenBytes), 0);
  EXPECT_EQ(memcmp(m.memory.At(VirtualScreen), image.background.data() + 800, kScreenBytes), 0);
  EXPECT_EQ(ScrollBuffer, VirtualScreen + 4000 + 1) << "the two blocks one after the other, a header between";
  EXPECT_EQ(BackgroundPixels, m.dos.BlockSegment(kBackgroundBlock) + 50);
}

TEST(Clock, TimeOfDayAgreesWithTheRealTimeClockAfterARun) {
  SessionConfig c = KeyAt(70 * 150);  // two and a half minutes of intro
  c.machine.time_of_day = 23 * 3600 + 58 * 60;
  Session s(c);
  ASSERT_EQ(s.Run(), 0);
  pc::Machine& m = s.machine();
  m.Idle(pc::Seconds(5));
  double bios_seconds = m.bios.ticks() * 65536.0 / kPitInputHz;
  double rtc_seconds = m.bios.RtcSeconds(m.now());
  EXPECT_NEAR(bios_seconds, rtc_seconds, 1.0);
  // Afterwards the BIOS handler runs at the standard rate again.
  int calls = m.bios.timer_calls();
  m.Idle(pc::Seconds(10));
  EXPECT_NEAR(m.bios.timer_calls() - calls, 182, 1);
}

TEST(StartUp, AMachineWithoutA386OrAVgaIsToldSoBeforeAnythingChanges) {
  struct Case {
    const pc::CpuModel* cpu;
    const char* card;
    bool fits;
  } cases[] = {
      {&pc::kPc8088, "vga", false},       {&pc::kAt286, "vga", false},   {&pc::kSlow386, "vga", true},
      {&pc::kFast486, "vga", true},       {&pc::kFast486, "vga-mono", true}, {&pc::kFast486, "ega", false},
      {&pc::kFast486, "cga", false},      {&pc::kFast486, "hercules", false}, {&pc::kAt286, "hercules", false},
  };
  for (const Case& c : cases) {
    SessionConfig config = KeyAt(3);
    config.machine.cpu = c.cpu;
    config.machine.video_card = pc::FindModel(pc::VideoCards(), c.card);
    ASSERT_NE(config.machine.video_card, nullptr) << c.card;
    Session s(config);
    TraceLog r;
    r.Attach(s.machine());
    std::string which = std::string(c.cpu->name) + " with " + c.card;
    int code = s.Run();
    if (c.fits) {
      EXPECT_EQ(code, 0) << which;
      EXPECT_EQ(s.TextScreen().size(), 7u) << which << ": the credits";
      continue;
    }
    EXPECT_EQ(code, MachineUnfitExitCode) << which;
    EXPECT_EQ(s.machine().dos.standard_output(), std::string(MachineNeededLine) + "\r\n") << which;
    EXPECT_EQ(s.TextScreen(), (std::vector<std::string>{"C:\\>DOTWAVE", MachineNeededLine})) << which;
    EXPECT_EQ(r.Find(TraceEvent::kPortWrite, kPitControl), -1) << which;
    EXPECT_EQ(r.Find(TraceEvent::kServiceCall, kDosServices, kDosAllocate), -1) << which << ": no memory taken";
    EXPECT_EQ(r.Find(TraceEvent::kServiceCall, kVideoServices, kVideoSetMode), -1) << which << ": no mode set";
    EXPECT_TRUE(SameAddress(s.machine().Vector(kTimerVector), kBiosTimer)) << which;
    EXPECT_EQ(s.machine().pit.period_ticks(), 65536u) << which;
  }
}

namespace {

pc::Machine& Running() { return *pc::active_cpu->machine; }

// DOS's date and time as the next program would ask for them.
Registers AskDos(uint8_t function) {
  Registers r{};
  r.ax = uint16_t(function << 8);
  CallInterrupt(kDosServices, r);
  return r;
}

}  // namespace

TEST(Clock, DosKeepsTheDateWhenTheIntroRunsOverMidnightOrAMonthsEnd) {
  // While the intro runs the BIOS counts its ticks 7.7 times too fast and passes
  // midnight; setting its time afterwards clears the midnight flag by which DOS
  // would learn of the new day.
  struct Case {
    pc::CalendarDate date;
    uint32_t time_of_day;
    pc::CalendarDate after;
  } cases[] = {
      {{1994, 6, 15}, 23 * 3600 + 59 * 60 + 50, {1994, 6, 16}},
      {{1994, 6, 30}, 23 * 3600 + 59 * 60 + 50, {1994, 7, 1}},
      {{1996, 2, 28}, 23 * 3600 + 59 * 60 + 50, {1996, 2, 29}},
      {{1999, 12, 31}, 23 * 3600 + 59 * 60 + 50, {2000, 1, 1}},
      {{1994, 6, 30}, 23 * 3600 + 59 * 60 + 30, {1994, 6, 30}},  // ends before midnight
  };
  for (const Case& c : cases) {
    SessionConfig config;
    config.frames.reset();
    config.key_time = pc::Seconds(20);
    config.machine.date = c.date;
    config.machine.time_of_day = c.time_of_day;
    Session s(config);
    ASSERT_EQ(s.Run(), 0);
    pc::Machine& m = s.machine();
    m.Idle(pc::Seconds(1));
    Registers date = AskDos(kDosGetDate), time = AskDos(kDosGetTime);
    std::string which = std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" +
                        std::to_string(c.date.day) + " at " + std::to_string(c.time_of_day);
    EXPECT_EQ(date.cx, c.after.year) << which;
    EXPECT_EQ(date.dx >> 8, c.after.month) << which;
    EXPECT_EQ(date.dx & 0xFF, c.after.day) << which;
    uint32_t dos_seconds = (time.cx >> 8) * 3600u + (time.cx & 0xFF) * 60u + (time.dx >> 8);
    EXPECT_NEAR(dos_seconds, m.bios.RtcSeconds(m.now()), 1) << which;
  }
}

namespace {

// Reads the clock just before a change of the second: once, with one call for the
// time and one for the date; twice so, keeping the second reading; or through the
// machine service.
enum class ClockRead { kOnce, kSecondOfTwo, kService };
pc::Time g_read_at;
ClockRead g_clock_read;
ClockReading g_reading;
void ReadClockByCalls() {
  Registers time = CallService(kClockServices, kClockReadRtcTime << 8);
  Registers date = CallService(kClockServices, kClockReadRtcDate << 8);
  g_reading.seconds = FromBcd(time.cx >> 8) * 3600u + FromBcd(time.cx & 0xFF) * 60u + FromBcd(time.dx >> 8);
  g_reading.year = uint16_t(FromBcd(date.cx >> 8) * 100 + FromBcd(date.cx & 0xFF));
  g_reading.month = FromBcd(date.dx >> 8);
  g_reading.day = FromBcd(date.dx & 0xFF);
}
void ReadTheClockAtAChange() {
  Running().Idle(g_read_at - Running().now());
  if (g_clock_read == ClockRead::kService) {
    if (!ReadRealTimeClock(g_reading)) ExitProgram(1);
    ExitProgram(0);
  }
  ReadClockByCalls();
  if (g_clock_read == ClockRead::kSecondOfTwo) ReadClockByCalls();
  ExitProgram(0);
}

bool IsReading(const ClockReading& r, uint32_t seconds, pc::CalendarDate date) {
  return r.seconds == seconds && r.year == date.year && r.month == date.month && r.day == date.day;
}

}  // namespace

TEST(Clock, AReadingThatStraddlesAChangeOfTheMinuteOrTheDayIsReadAgain) {
  // The BIOS reads the clock register by register: begun in the last 20 us before
  // a minute's or a day's end, one reading can mix the two sides, and so can the
  // second of two readings begun about 30 us before it. Begun at any moment of the
  // last 60 us (in 100 ns steps), the service must give one side whole: a second
  // reading taken without comparing it with the first is not enough.
  struct Case {
    uint32_t last_second;  // seconds after midnight
    pc::CalendarDate date;
  } cases[] = {{12 * 3600 + 59, {1994, 6, 15}}, {pc::kSecondsPerDay - 1, {1994, 6, 30}}};
  for (const Case& c : cases) {
    uint32_t next_second = (c.last_second + 1) % pc::kSecondsPerDay;
    pc::CalendarDate next_date = next_second == 0 ? pc::NextDay(c.date) : c.date;
    int torn_single_readings = 0, torn_second_readings = 0;
    for (int step = 0; step < 600; ++step) {
      g_read_at = pc::Seconds(1) - pc::Nanoseconds(100) * (step + 1);
      for (ClockRead read : {ClockRead::kOnce, ClockRead::kSecondOfTwo, ClockRead::kService}) {
        pc::MachineConfig config;
        config.time_of_day = c.last_second;
        config.date = c.date;
        pc::Machine m(config);
        g_clock_read = read;
        ASSERT_EQ(RunAsProgram(m, ReadTheClockAtAChange), 0);
        bool whole = IsReading(g_reading, c.last_second, c.date) || IsReading(g_reading, next_second, next_date);
        if (read == ClockRead::kOnce) torn_single_readings += !whole;
        else if (read == ClockRead::kSecondOfTwo) torn_second_readings += !whole;
        else
          EXPECT_TRUE(whole) << "step " << step << ": " << g_reading.seconds << " s on " << g_reading.year << "-"
                             << +g_reading.month << "-" << +g_reading.day;
      }
    }
    EXPECT_GT(torn_single_readings, 0) << "a single reading does tear here";
    EXPECT_GT(torn_second_readings, 0) << "so does the second of two readings";
  }
}

