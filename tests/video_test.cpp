// Video recordings, decoded again with libavcodec and held against the simulated
// PC's frames: every frame at the intro's exact rate, sRGB tags, exact pixels when
// lossless and close ones otherwise.
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <limits.h>
#include <math.h>

#include "player/record/recording.h"
#include "player/record/usable_cores.h"
#include "tests/player_support.h"

namespace {

struct DecodedVideo {
  std::vector<std::vector<uint8_t>> frames;  // RGB, as the file's colour tags say to read it
  std::vector<double> seconds;               // each frame's time
  AVRational frame_rate{0, 1};
  AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
  AVColorTransferCharacteristic transfer = AVCOL_TRC_UNSPECIFIED;
  AVColorSpace space = AVCOL_SPC_UNSPECIFIED;
  AVColorRange range = AVCOL_RANGE_UNSPECIFIED;
  std::string codec;
  int width = 0, height = 0;
};

// The libswscale coefficients for a file's YUV colour space.
int SwsSpace(AVColorSpace space) {
  switch (space) {
    case AVCOL_SPC_BT709: return SWS_CS_ITU709;
    case AVCOL_SPC_BT470BG: case AVCOL_SPC_SMPTE170M: return SWS_CS_ITU601;
    default: return SWS_CS_DEFAULT;
  }
}

// Colours read back as a careful player reads them: each pixel's own colour
// interpolated, rounded.
constexpr int kReadFlags = SWS_POINT | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT;

DecodedVideo DecodeVideo(const std::string& path) {
  DecodedVideo out;
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
    ADD_FAILURE() << "cannot open " << path;
    return out;
  }
  EXPECT_GE(avformat_find_stream_info(format, nullptr), 0);
  int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  EXPECT_GE(index, 0) << path;
  if (index < 0) return out;
  AVStream* stream = format->streams[index];
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  AVCodecContext* decoder = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(decoder, stream->codecpar);
  EXPECT_EQ(avcodec_open2(decoder, codec, nullptr), 0);
  out.codec = codec->name;
  out.frame_rate = stream->avg_frame_rate;
  out.primaries = stream->codecpar->color_primaries;
  out.transfer = stream->codecpar->color_trc;
  out.space = stream->codecpar->color_space;
  out.range = stream->codecpar->color_range;
  out.width = stream->codecpar->width;
  out.height = stream->codecpar->height;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  SwsContext* convert = nullptr;
  auto take_frames = [&] {
    while (avcodec_receive_frame(decoder, frame) == 0) {
      convert = sws_getCachedContext(convert, frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                     frame->height, AV_PIX_FMT_RGB24, kReadFlags, nullptr, nullptr, nullptr);
      const int* coefficients = sws_getCoefficients(SwsSpace(out.space));
      sws_setColorspaceDetails(convert, coefficients, out.range == AVCOL_RANGE_JPEG, coefficients, 1, 0, 1 << 16,
                               1 << 16);
      std::vector<uint8_t> rgb(size_t(frame->width) * frame->height * 3);
      uint8_t* planes[1] = {rgb.data()};
      int strides[1] = {frame->width * 3};
      sws_scale(convert, frame->data, frame->linesize, 0, frame->height, planes, strides);
      out.frames.push_back(rgb);
      out.seconds.push_back(double(frame->best_effort_timestamp) * av_q2d(stream->time_base));
    }
  };
  while (av_read_frame(format, packet) >= 0) {
    if (packet->stream_index == index) {
      avcodec_send_packet(decoder, packet);
      take_frames();
    }
    av_packet_unref(packet);
  }
  avcodec_send_packet(decoder, nullptr);
  take_frames();
  sws_freeContext(convert);
  av_frame_free(&frame);
  av_packet_free(&packet);
  avcodec_free_context(&decoder);
  avformat_close_input(&format);
  return out;
}

// The largest of the three channels' mean signed differences: compression noise
// averages out, colours read with the wrong coefficients or range do not.
double ColourBias(const std::vector<uint8_t>& got, const std::vector<uint8_t>& want) {
  double bias[3] = {0, 0, 0};
  for (size_t i = 0; i < got.size(); ++i) bias[i % 3] += double(got[i]) - double(want[i]);
  double largest = 0;
  for (double b : bias) largest = std::max(largest, fabs(b) / double(got.size() / 3));
  return largest;
}

double Psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  double squares = 0;
  for (size_t i = 0; i < a.size(); ++i) squares += double(a[i] - b[i]) * (a[i] - b[i]);
  return squares == 0 ? INFINITY : 10 * log10(255.0 * 255.0 * double(a.size()) / squares);
}

constexpr double kFrom = 1, kSeconds = 0.5;

// The frames that a recording of kSeconds from kFrom holds, at a scale.
std::vector<std::vector<uint8_t>> ExpectedFrames(int count, int scale) {
  int first = int(lround(kFrom * kFramesPerSecond)) + 1;
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(first + i);
  auto frames = SimulatedFrames(numbers, kPictureWidth * scale, kPictureHeight * scale, first + count);
  std::vector<std::vector<uint8_t>> out;
  for (int n : numbers) out.push_back(frames[n]);
  return out;
}

DecodedVideo Record(const std::string& name, int scale, const std::string& extra, double seconds = kSeconds) {
  std::string path = testing::TempDir() + "/" + name;
  CommandResult r = RunDotwave("--record " + path + " --from " + std::to_string(kFrom) + " --seconds " +
                               std::to_string(seconds) + " --scale " + std::to_string(scale) + extra);
  EXPECT_EQ(r.code, 0) << r.output;
  return DecodeVideo(path);
}

// Every frame is there, one after another at the intro's exact frame rate.
void ExpectEveryFrameAtTheIntrosRate(const DecodedVideo& v, const std::string& name, int scale,
                                     double seconds = kSeconds) {
  AVRational rate;
  av_reduce(&rate.num, &rate.den, pc::kUnitsPerSecond, pc::kFrameTime, INT_MAX);
  if (name.ends_with(".mp4")) {
    EXPECT_EQ(av_cmp_q(v.frame_rate, rate), 0) << name << ": " << v.frame_rate.num << "/" << v.frame_rate.den;
  } else {
    // Matroska and WebM hold a frame's duration in whole nanoseconds, and the
    // reader gives the rate back as a nearby fraction.
    constexpr double kRateTolerance = 1e-6;
    EXPECT_NEAR(av_q2d(v.frame_rate) / kFramesPerSecond, 1, kRateTolerance) << name;
  }
  EXPECT_EQ(v.frames.size(), size_t(lround(seconds * kFramesPerSecond))) << name;
  EXPECT_EQ(v.width, kPictureWidth * scale);
  EXPECT_EQ(v.height, kPictureHeight * scale);
  // Matroska and WebM count time in milliseconds.
  constexpr double kMillisecond = 1e-3;
  for (size_t i = 0; i < v.seconds.size(); ++i)
    EXPECT_NEAR(v.seconds[i] - v.seconds[0], double(i) / kFramesPerSecond, kMillisecond / 2) << name << " frame " << i;
  EXPECT_EQ(v.primaries, AVCOL_PRI_BT709) << name;
  EXPECT_EQ(v.transfer, AVCOL_TRC_IEC61966_2_1) << name << ": sRGB";
}

}  // namespace

TEST(Video, ALosslessVideoHoldsEveryFrameExactly) {
  for (auto [name, codec] : {std::pair{"lossless.mkv", "ffv1"}, {"lossless.mp4", "h264"}, {"lossless.webm", "vp9"}}) {
    DecodedVideo v = Record(name, 1, " --lossless");
    EXPECT_EQ(v.codec.substr(0, 4), std::string(codec).substr(0, 4)) << name << ": " << v.codec;
    ExpectEveryFrameAtTheIntrosRate(v, name, 1);
    EXPECT_EQ(v.space, AVCOL_SPC_RGB) << name;
    auto expected = ExpectedFrames(int(v.frames.size()), 1);
    for (size_t i = 0; i < v.frames.size(); ++i) EXPECT_TRUE(v.frames[i] == expected[i]) << name << " frame " << i;
  }
}

// A large video is encoded with settings that hold less memory (x264 then looks
// for motion in whole pixels only); every lossless kind still keeps each pixel.
TEST(Video, ALargeLosslessVideoHoldsEveryFrameExactly) {
  constexpr int kLargeScale = 4;
  constexpr double kFewFrames = 0.1;
  const auto expected = ExpectedFrames(int(lround(kFewFrames * kFramesPerSecond)), kLargeScale);
  for (const char* name : {"large.mp4", "large.mkv", "large.webm"}) {
    DecodedVideo v = Record(name, kLargeScale, " --lossless", kFewFrames);
    ExpectEveryFrameAtTheIntrosRate(v, name, kLargeScale, kFewFrames);
    ASSERT_EQ(v.frames.size(), expected.size()) << name;
    for (size_t i = 0; i < v.frames.size(); ++i) EXPECT_TRUE(v.frames[i] == expected[i]) << name << " frame " << i;
  }
}

// The encoder cuts a recording into runs of a few dozen frames, encoded apart:
// two seconds hold several, joined into one stream with nothing lost or moved.
TEST(Video, ALongerLosslessVideoIsOneStreamOfEveryFrame) {
  constexpr double kLonger = 2;
  for (const char* name : {"longer.mp4", "longer.mkv"}) {
    DecodedVideo v = Record(name, 1, " --lossless", kLonger);
    ExpectEveryFrameAtTheIntrosRate(v, name, 1, kLonger);
    auto expected = ExpectedFrames(int(v.frames.size()), 1);
    for (size_t i = 0; i < v.frames.size(); ++i) EXPECT_TRUE(v.frames[i] == expected[i]) << name << " frame " << i;
  }
}

// A video's stream: each packet's time, key flag and bytes, in the file's order.
std::vector<std::string> StreamPackets(const std::string& path) {
  std::vector<std::string> packets;
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) {
    ADD_FAILURE() << "cannot open " << path;
    return packets;
  }
  AVPacket* packet = av_packet_alloc();
  while (av_read_frame(format, packet) >= 0) {
    packets.push_back(std::to_string(packet->pts) + (packet->flags & AV_PKT_FLAG_KEY ? " key " : " ") +
                      std::string(reinterpret_cast<const char*>(packet->data), size_t(packet->size)));
    av_packet_unref(packet);
  }
  av_packet_free(&packet);
  avformat_close_input(&format);
  return packets;
}

// Runs are encoded side by side, as many as the process may use cores, and FFV1's
// workers each keep one encoder for all the runs they take: held to one core, a
// recording of several runs holds the same stream. (Matroska and WebM files
// differ as a whole in the random identifier each one is given.)
TEST(Video, AVideoIsTheSameStreamOnOneCoreAsOnMany) {
  if (UsableCores() < 2) GTEST_SKIP() << "one core: nothing to compare";
  constexpr double kSeveralRuns = 2;
  for (auto [name, extra] : {std::pair{"cores.mkv", " --lossless"}, {"cores.mp4", " --lossless"}, {"cores.webm", ""},
                             {"cores.mp4", ""}}) {
    SCOPED_TRACE(std::string(name) + extra);
    const std::string args = " --seconds " + std::to_string(kSeveralRuns) + " --scale 1" + extra;
    const std::string many = testing::TempDir() + "/many-" + name, one = testing::TempDir() + "/one-" + name;
    CommandResult r = RunDotwave("--record " + many + args);
    ASSERT_EQ(r.code, 0) << r.output;
    r = RunCommand("taskset -c 0 " + DotwaveCommand("--record " + one + args));
    ASSERT_EQ(r.code, 0) << r.output;
    const std::vector<std::string> packets = StreamPackets(one);
    EXPECT_EQ(packets.size(), size_t(lround(kSeveralRuns * kFramesPerSecond)));
    EXPECT_TRUE(packets == StreamPackets(many));
  }
}

TEST(Video, ALosslessVideoOfTheBeamViewHoldsTheViewsExactly) {
  std::string path = testing::TempDir() + "/beam.mkv";
  CommandResult r = RunDotwave("--record " + path + " --from " + std::to_string(kFrom) + " --seconds " +
                               std::to_string(kSeconds) + " --beam-view --lossless");
  ASSERT_EQ(r.code, 0) << r.output;
  DecodedVideo v = DecodeVideo(path);
  ASSERT_EQ(v.frames.size(), size_t(lround(kSeconds * kFramesPerSecond)));
  EXPECT_EQ(v.width, kBeamViewWidth);
  EXPECT_EQ(v.height, kBeamViewHeight);
  int first = int(lround(kFrom * kFramesPerSecond)) + 1;
  std::vector<int> numbers;
  for (size_t i = 0; i < v.frames.size(); ++i) numbers.push_back(first + int(i));
  auto expected = SimulatedBeamViews(numbers, numbers.back() + 1);
  for (size_t i = 0; i < v.frames.size(); ++i) EXPECT_TRUE(v.frames[i] == expected[numbers[i]]) << "frame " << i;
}

TEST(Video, TheDefaultVideoIsCloseToTheSimulatedFrames) {
  // x264 at its quality 16.5 and VP9 at 28 keep the picture well above this.
  constexpr double kLowestPsnr = 34;
  // A frame's mean shift of a channel, in 8-bit steps: about half a step with the
  // right coefficients and range, more than one with BT.601's read as BT.709.
  constexpr double kLargestBias = 0.8;
  for (auto [name, codec] : {std::pair{"default.mp4", "h264"}, {"default.mkv", "h264"}, {"default.webm", "vp9"}}) {
    // At the default scale, each 2x2 block of 4:2:0 colour covers one pixel.
    constexpr int kScale = 2;
    DecodedVideo v = Record(name, kScale, "");
    EXPECT_EQ(v.codec.substr(0, 4), std::string(codec).substr(0, 4)) << name << ": " << v.codec;
    ExpectEveryFrameAtTheIntrosRate(v, name, kScale);
    EXPECT_EQ(v.space, AVCOL_SPC_BT709) << name;
    EXPECT_EQ(v.range, AVCOL_RANGE_MPEG) << name;
    auto expected = ExpectedFrames(int(v.frames.size()), kScale);
    double lowest = INFINITY, sum = 0, bias = 0;
    for (size_t i = 0; i < v.frames.size(); ++i) {
      double psnr = Psnr(v.frames[i], expected[i]);
      lowest = std::min(lowest, psnr);
      sum += psnr;
      bias = std::max(bias, ColourBias(v.frames[i], expected[i]));
    }
    EXPECT_GE(lowest, kLowestPsnr) << name;
    EXPECT_LT(bias, kLargestBias) << name;
    RecordProperty(std::string(name) + " PSNR dB, lowest and mean",
                   std::to_string(lowest) + " " + std::to_string(sum / double(v.frames.size())));
  }
}

// --fps: each lossless kind at rates below, at and above the common video sites'
// (and above the intro's own), every frame the intro frame on the screen at its
// time, whole, the file's rate exactly N.
TEST(Video, ALosslessVideoAtAnotherRateHoldsTheFrameOnTheScreenAtEachOfItsTimes) {
  for (auto [name, fps] : {std::pair{"fps60.mkv", 60}, {"fps50.mp4", 50}, {"fps30.webm", 30}, {"fps100.mkv", 100}}) {
    SCOPED_TRACE(name);
    DecodedVideo v = Record(name, 1, " --lossless --fps " + std::to_string(fps));
    ASSERT_EQ(v.frames.size(), size_t(lround(kSeconds * fps)));
    EXPECT_NEAR(av_q2d(v.frame_rate), fps, 1e-6);
    // Matroska and WebM count time in milliseconds.
    for (size_t i = 0; i < v.seconds.size(); ++i)
      EXPECT_NEAR(v.seconds[i] - v.seconds[0], double(i) / fps, 1e-3 / 2) << "frame " << i;
    const int first = int(lround(kFrom * kFramesPerSecond)) + 1;
    auto expected = FramesOnTheScreen(first, fps, int(v.frames.size()),
                                      [](const pc::Frame& f) { return ScaleFrame(f, kPictureWidth, kPictureHeight); });
    for (size_t i = 0; i < v.frames.size(); ++i) EXPECT_TRUE(v.frames[i] == expected[i]) << "frame " << i;
  }
}

// --size: a video site's frame, the 4:3 picture in its middle on black.
TEST(Video, ANamedSizeIsThePictureInTheMiddleOnBlack) {
  const NamedSize& size = NamedSizes()[1];
  DecodedVideo v;
  {
    std::string path = testing::TempDir() + "/site.mkv";
    CommandResult r = RunDotwave("--record " + path + " --from 1 --seconds 0.1 --fps 30 --lossless --size " + size.name);
    ASSERT_EQ(r.code, 0) << r.output;
    v = DecodeVideo(path);
  }
  ASSERT_EQ(v.width, size.width);
  ASSERT_EQ(v.height, size.height);
  ASSERT_EQ(v.frames.size(), 3u);
  const PictureRect rect = PictureRectIn(size);
  const int first = int(lround(kFrom * kFramesPerSecond)) + 1;
  auto expected = FramesOnTheScreen(first, 30, 3, [&](const pc::Frame& f) { return ScaleFrame(f, rect.width, rect.height); });
  for (size_t i = 0; i < v.frames.size(); ++i) {
    bool picture = true, black = true;
    for (int y = 0; y < size.height; ++y)
      for (int x = 0; x < size.width; ++x) {
        const uint8_t* got = &v.frames[i][(size_t(y) * size.width + x) * 3];
        const bool inside = x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
        if (!inside) black = black && got[0] == 0 && got[1] == 0 && got[2] == 0;
        else picture = picture && memcmp(got, &expected[i][(size_t(y - rect.y) * rect.width + x - rect.x) * 3], 3) == 0;
      }
    EXPECT_TRUE(picture) << "frame " << i;
    EXPECT_TRUE(black) << "frame " << i;
  }
}
