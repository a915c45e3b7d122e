// The video module: a library of its own, which the recorder loads only to record
// a video, through the interface in record/video_module.h. The frames are cut
// into runs of a few dozen, each run encoded from a key frame by an encoder of its
// own on a worker thread, and the runs' packets are written in order: one stream,
// as one encoder would have made it with a key frame at the start of each run.
#include "player/record/video_module.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "player/picture/frame_images.h"
#include "player/record/ordered_work.h"
#include "player/record/memory_budget.h"

namespace {

// Frames in a run: short enough that a ten-second recording keeps every worker
// busy, long enough that the key frames at their starts add a few per cent; runs of
// pictures, larger than the intro's frames, are shorter, down to the shortest.
constexpr size_t kLongestRun = 64;
constexpr size_t kShortestRun = 16;

struct EncoderOption {
  const char* name;
  const char* value;
};

// The encoder for a container, for the default and the lossless form.
struct Encoding {
  const char* extension;
  bool lossless;
  const char* encoder;
  AVPixelFormat pixels;
  std::vector<EncoderOption> options;
  // What one run's encoder holds at these settings: bytes a pixel of the video,
  // its pictures and packets included, and bytes whatever the video's size (its
  // threads' own memory, tables), which small videos show. From the peak memory of
  // 10-second recordings at scale 2 with two and three workers, of one-worker
  // recordings at scales 1 to 16, with a tenth more, and of 3-second recordings at
  // scale 1 on 1, 2, 4 and 8 cores (a worker more costing 17 MB with x264, 30-35
  // MB with VP9): the fixed part of the first two taken out of the bytes a pixel.
  size_t bytes_per_pixel;
  size_t fixed_bytes;
  // Settings that hold less, for a video so large that a few runs at the usual
  // ones would not fit in a recording's memory: x264 looks at no frames ahead and
  // refers to one, each encoder on one thread. FFV1 and libvpx hold as much either
  // way, and their lean settings are their usual ones: what they hold is fixed by
  // the frame's size (FFV1 a packet buffer for the worst case, 148 bytes a pixel,
  // libvpx a token buffer of 48 bytes a pixel, both zero-filled when made), more
  // than the recording's memory allows for frames of scale 4 (FFV1) and 6 (VP9) up.
  std::vector<EncoderOption> lean_options;
  size_t lean_bytes_per_pixel;
  // The longest run: every frame of a run but its first refers to those before it,
  // so long runs make small files; FFV1 and VP9 hold much for each frame of a run
  // waiting, and take shorter ones.
  size_t longest_run;
  // An encoder of frames that each stand alone, whose state starts afresh at each
  // key frame: FFV1, whose runs but the last are all its longest and whose key
  // frames are a run apart. Each worker keeps one for every run it encodes, which
  // gives the same stream as an encoder a run and makes its worst-case packet buffer
  // (148 bytes a pixel, zero-filled) once a worker instead of once a run.
  bool kept_by_worker = false;
};

// x264's constant quality 16.5 at its faster preset is close to transparent for
// this picture, and keeps ten times real time on the cores of a desktop (medium at
// 18 gives the like picture in a smaller file at twice the work); VP9's scale
// differs, and 28 gives it the like quality. libvpx's good-quality modes encode
// slower than real time here: it runs in its real-time mode, on row threads, with
// no frames held back to look ahead at (they cost memory, and time when lossless,
// and real-time mode makes no alternate reference frames from them). x264
// at qp 0 is lossless, and its faster presets keep it faster than real time.
const std::vector<EncoderOption> kLeanX264 = {{"x264-params", "rc-lookahead=0:bframes=0:ref=1:mbtree=0"}, {"threads", "1"}};
// Lossless, x264 also looks for motion in whole pixels only: its reference frames
// then hold no half-pixel planes, a quarter of what they hold otherwise, and the
// intro's picture, scaled by a whole number, moves by whole pixels anyway.
const std::vector<EncoderOption> kLeanX264Lossless = {{"x264-params", "rc-lookahead=0:bframes=0:ref=1:mbtree=0:subme=0"},
                                                      {"threads", "1"}};
const Encoding kEncodings[] = {
    {kMp4, false, "libx264", AV_PIX_FMT_YUV420P, {{"crf", "16.5"}, {"preset", "faster"}}, 175, 8'000'000, kLeanX264, 50, kLongestRun},
    {kMatroska, false, "libx264", AV_PIX_FMT_YUV420P, {{"crf", "16.5"}, {"preset", "faster"}}, 175, 8'000'000, kLeanX264, 50, kLongestRun},
    {kWebm, false, "libvpx-vp9", AV_PIX_FMT_YUV420P, {{"crf", "28"}, {"b", "0"}, {"deadline", "realtime"}, {"cpu-used", "8"}, {"row-mt", "1"}, {"lag-in-frames", "0"}}, 105, 20'000'000, {}, 105, kLongestRun / 2},
    {kMp4, true, "libx264rgb", AV_PIX_FMT_RGB24, {{"qp", "0"}, {"preset", "veryfast"}}, 115, 8'000'000, kLeanX264Lossless, 40, kLongestRun},
    {kMatroska, true, "ffv1", AV_PIX_FMT_0RGB32, {{"level", "3"}, {"slices", "4"}}, 200, 10'000'000, {}, 200, kShortestRun, true},
    {kWebm, true, "libvpx-vp9", AV_PIX_FMT_GBRP, {{"lossless", "1"}, {"deadline", "realtime"}, {"cpu-used", "8"}, {"row-mt", "1"}, {"lag-in-frames", "0"}}, 152, 24'000'000, {}, 152, kLongestRun / 2},
};

// DrawFrame's 32-bit pixels (its default layout, red in bits 16-23) as libav
// names them on this machine.
constexpr AVPixelFormat kDrawnPixels = AV_PIX_FMT_0RGB32;
// The bytes the container gathers before each write to the file.
constexpr int kOutputBuffer = 1 << 16;
// What a run's waiting sources may hold, which sets the length of runs of pictures.
constexpr size_t kRunSourceBytes = 24'000'000;
// What one of the intro's frames holds as a run's source: its pixels and its
// scanlines' palettes (about 45 distinct ones a frame).
constexpr size_t kFrameSourceBytes = sizeof(pc::Frame) + 48 * sizeof(pc::Palette);
// The process before a recording adds to it (the simulated PC and the libraries),
// for the choice of settings, which must not depend on the moment or the machine:
// the same recording gives the same file anywhere.
constexpr size_t kProcessBytes = 60'000'000;
// The runs beside those being encoded whose sources are held: the one waiting and
// the one being gathered.
constexpr size_t kRunsBeside = 2;
// Runs side by side that the usual settings must allow, or the lean ones are used.
constexpr size_t kFewestRuns = 2;
// Each run's encoder has threads of its own (more than the cores in all, which a
// run's end and the encoders' waits leave idle otherwise).
constexpr unsigned kThreadsPerEncoder = 2;

std::string ErrorText(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE];
  av_strerror(code, text, sizeof text);
  return text;
}

struct FreePacket {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FreeCodec {
  void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FreeFrame {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct FreeConversion {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};
using Packet = std::unique_ptr<AVPacket, FreePacket>;
using Codec = std::unique_ptr<AVCodecContext, FreeCodec>;

// A run's packets, or what went wrong.
struct EncodedRun {
  std::vector<Packet> packets;
  std::string error;
};

class SegmentedEncoder : public VideoEncoder {
 public:
  ~SegmentedEncoder() override { Free(); }
  std::string Open(int fd, const std::string& path, const std::string& container, int width, int height,
                   int64_t frame_time, int64_t time_unit, bool lossless) override;
  std::string AddFrame(const pc::Frame& frame) override;
  std::string AddPicture(const std::vector<uint8_t>& rgb) override;
  std::string Close() override;

 private:
  std::string OpenCodec(Codec& codec) const;
  // A frame of the simulated PC, or a picture already at the video's size.
  struct Source {
    std::shared_ptr<const pc::Frame> frame;
    std::vector<uint8_t> rgb;
  };
  // kept: the worker's own encoder, for the encodings that keep one (opened by its
  // first run), else none: the run opens its own.
  EncodedRun EncodeRun(const std::vector<Source>& sources, int64_t first_pts, Codec* kept) const;
  std::string Add(Source source);
  // The runs' length and workers, once the first source shows what they hold.
  void PlanRuns(size_t source_bytes);
  void GiveRun();
  std::string WriteDone(bool wait);
  std::string Error(int code) const { return path_ + ": " + ErrorText(code); }
  void Free();
  // The container's output, written through the file's descriptor.
  static int WriteBytes(void* self, uint8_t* bytes, int length);
  static int64_t Seek(void* self, int64_t offset, int whence);

  const Encoding* encoding_ = nullptr;
  int fd_ = -1;
  AVIOContext* output_ = nullptr;
  AVFormatContext* format_ = nullptr;
  AVStream* stream_ = nullptr;
  AVRational duration_{};
  bool global_header_ = false;
  std::vector<uint8_t> header_;  // the encoders' headers, as the file holds them
  int width_ = 0, height_ = 0;
  int64_t next_pts_ = 0;
  std::string path_;
  std::string error_;
  std::vector<Source> run_;
  bool lean_ = false;
  size_t run_frames_ = kLongestRun;
  std::vector<Codec> kept_codecs_;  // a worker's own encoder, by the worker's number
  std::unique_ptr<OrderedWork<EncodedRun>> work_;
};

std::string SegmentedEncoder::OpenCodec(Codec& codec) const {
  const AVCodec* found = avcodec_find_encoder_by_name(encoding_->encoder);
  if (!found) return path_ + ": this libavcodec has no " + encoding_->encoder + " encoder";
  codec.reset(avcodec_alloc_context3(found));
  if (!codec) return Error(AVERROR(ENOMEM));
  AVCodecContext* c = codec.get();
  c->width = width_;
  c->height = height_;
  c->time_base = duration_;
  c->framerate = av_inv_q(duration_);
  c->pix_fmt = encoding_->pixels;
  c->sample_aspect_ratio = AVRational{1, 1};
  // The intro's colours are sRGB: BT.709 primaries and the sRGB transfer; the
  // YUV form has BT.709 coefficients at video range, the RGB forms are full range.
  const bool rgb = encoding_->pixels != AV_PIX_FMT_YUV420P;
  c->color_primaries = AVCOL_PRI_BT709;
  c->color_trc = AVCOL_TRC_IEC61966_2_1;
  c->colorspace = rgb ? AVCOL_SPC_RGB : AVCOL_SPC_BT709;
  c->color_range = rgb ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
  c->thread_count = int(kThreadsPerEncoder);
  if (encoding_->kept_by_worker) c->gop_size = int(encoding_->longest_run);
  if (global_header_) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  AVDictionary* options = nullptr;
  for (const EncoderOption& o : encoding_->options) av_dict_set(&options, o.name, o.value, 0);
  if (lean_)
    for (const EncoderOption& o : encoding_->lean_options) av_dict_set(&options, o.name, o.value, 0);
  int r = avcodec_open2(c, found, &options);
  const bool all_taken = av_dict_count(options) == 0;
  av_dict_free(&options);
  if (r < 0) return Error(r);
  if (!all_taken) return path_ + ": the " + encoding_->encoder + " encoder does not take its options";
  return "";
}

int SegmentedEncoder::WriteBytes(void* self, uint8_t* bytes, int length) {
  const int fd = static_cast<SegmentedEncoder*>(self)->fd_;
  for (int done = 0; done < length;) {
    ssize_t n = write(fd, bytes + done, size_t(length - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return AVERROR(n < 0 ? errno : ENOSPC);
    done += int(n);
  }
  return length;
}

int64_t SegmentedEncoder::Seek(void* self, int64_t offset, int whence) {
  const int fd = static_cast<SegmentedEncoder*>(self)->fd_;
  if (whence == AVSEEK_SIZE) {
    struct stat st;
    return fstat(fd, &st) == 0 ? int64_t(st.st_size) : AVERROR(errno);
  }
  off_t at = lseek(fd, off_t(offset), whence & ~AVSEEK_FORCE);
  return at < 0 ? AVERROR(errno) : int64_t(at);
}

std::string SegmentedEncoder::Open(int fd, const std::string& path, const std::string& container, int width,
                                   int height, int64_t frame_time, int64_t time_unit, bool lossless) {
  // The encoders' reports of their settings and statistics are not for the user.
  av_log_set_level(AV_LOG_ERROR);
  fd_ = fd;
  path_ = path;
  width_ = width;
  height_ = height;
  for (const Encoding& e : kEncodings)
    if (e.lossless == lossless && container == e.extension) encoding_ = &e;
  if (!encoding_) return path + ": no encoder for " + container;
  int r = avformat_alloc_output_context2(&format_, nullptr, nullptr, ("out" + container).c_str());
  if (r < 0) return Error(r);
  stream_ = avformat_new_stream(format_, nullptr);
  if (!stream_) return Error(AVERROR(ENOMEM));
  av_reduce(&duration_.num, &duration_.den, frame_time, time_unit, INT32_MAX);
  global_header_ = format_->oformat->flags & AVFMT_GLOBALHEADER;
  // Lean settings when the usual ones would not let a few runs fit beside the
  // process, from the video's size alone.
  const size_t pixels = size_t(width) * size_t(height);
  const size_t room = kRecordingMemory + kFramesBesideMemory * pixels * kRgbPixelBytes - kProcessBytes;
  const size_t sources = encoding_->longest_run * kFrameSourceBytes;
  lean_ = kFewestRuns * (encoding_->bytes_per_pixel * pixels + sources) + kRunsBeside * sources > room;
  // The stream's parameters and headers are those every run's encoder has.
  Codec first;
  std::string error = OpenCodec(first);
  if (!error.empty()) return error;
  r = avcodec_parameters_from_context(stream_->codecpar, first.get());
  if (r < 0) return Error(r);
  header_.assign(first->extradata, first->extradata + first->extradata_size);
  stream_->time_base = duration_;
  stream_->avg_frame_rate = first->framerate;
  stream_->r_frame_rate = first->framerate;
  auto* buffer = static_cast<unsigned char*>(av_malloc(kOutputBuffer));
  output_ = buffer ? avio_alloc_context(buffer, kOutputBuffer, 1, this, nullptr, WriteBytes, Seek) : nullptr;
  if (!output_) {
    av_free(buffer);
    return Error(AVERROR(ENOMEM));
  }
  format_->pb = output_;
  format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  // An MP4's index goes first, so that it plays while it downloads: the muxer
  // reads the file back for that, by this name ("file:" keeps a name with a colon
  // in it from being taken for a protocol).
  av_free(format_->url);
  format_->url = av_strdup(("file:" + path).c_str());
  AVDictionary* muxer_options = nullptr;
  if (container == kMp4) av_dict_set(&muxer_options, "movflags", "+faststart", 0);
  r = avformat_write_header(format_, &muxer_options);
  av_dict_free(&muxer_options);
  if (r < 0) return Error(r);
  return "";
}

void SegmentedEncoder::PlanRuns(size_t source_bytes) {
  // The length from the sources alone, so that the file is the same anywhere; a
  // worker's kept encoder starts each run with a key frame when its runs are all
  // as long as the key frames are apart.
  run_frames_ = encoding_->kept_by_worker ? encoding_->longest_run
                                          : std::clamp(kRunSourceBytes / source_bytes, kShortestRun, encoding_->longest_run);
  // A run for every core at once, as memory allows: a ten-second recording is a
  // dozen runs, encoded side by side; a run more waits, ready for the first worker
  // done, and no more. A lone worker has its next run as soon as it is done with
  // one (the recorder is waiting to give it): none waits beside it, as a run of
  // large pictures (the beam view's) is tens of megabytes.
  const size_t pixels = size_t(width_) * size_t(height_);
  const size_t run_sources = run_frames_ * source_bytes;
  const size_t allowance = RecordingAllowance(width_, height_);
  const size_t beside = kRunsBeside * run_sources;
  const size_t per_run = encoding_->fixed_bytes +
                         (lean_ ? encoding_->lean_bytes_per_pixel : encoding_->bytes_per_pixel) * pixels + run_sources;
  const unsigned workers = WorkersWithin(allowance > beside ? allowance - beside : 0, per_run);
  if (encoding_->kept_by_worker) kept_codecs_.resize(workers);
  work_ = std::make_unique<OrderedWork<EncodedRun>>(workers, workers > 1 ? workers + 1 : 1);
}

EncodedRun SegmentedEncoder::EncodeRun(const std::vector<Source>& sources, int64_t first_pts, Codec* kept) const {
  EncodedRun run;
  Codec own;
  Codec& codec = kept ? *kept : own;
  if (!codec) {
    run.error = OpenCodec(codec);
    if (!run.error.empty()) return run;
    // Each run's stream must be the one the file's header describes.
    if (header_ != std::vector<uint8_t>(codec->extradata, codec->extradata + codec->extradata_size)) {
      run.error = path_ + ": the encoder's headers differ from run to run";
      return run;
    }
  }
  std::unique_ptr<AVFrame, FreeFrame> picture(av_frame_alloc());
  // The simulated PC's frames are drawn as 32-bit pixels (straight into the
  // picture when the encoder takes those), the pictures given come as RGB; each
  // has its conversion to the encoder's pixels.
  const bool draws_into_picture = encoding_->pixels == kDrawnPixels;
  std::unique_ptr<SwsContext, FreeConversion> from_drawn(sws_getContext(
      width_, height_, kDrawnPixels, width_, height_, encoding_->pixels, SWS_POINT, nullptr, nullptr, nullptr));
  std::unique_ptr<SwsContext, FreeConversion> from_rgb(sws_getContext(
      width_, height_, AV_PIX_FMT_RGB24, width_, height_, encoding_->pixels, SWS_POINT, nullptr, nullptr, nullptr));
  if (!picture || !from_drawn || !from_rgb) {
    run.error = path_ + ": no conversion from RGB for the " + encoding_->encoder + " encoder";
    return run;
  }
  // The same size in and out: a conversion of colours only, no filtering.
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  constexpr int kUnity = 1 << 16;  // brightness 0, contrast and saturation 1, in 16.16
  for (SwsContext* convert : {from_drawn.get(), from_rgb.get()})
    sws_setColorspaceDetails(convert, bt709, 1, bt709, codec->color_range == AVCOL_RANGE_JPEG, 0, kUnity, kUnity);
  picture->format = encoding_->pixels;
  picture->width = width_;
  picture->height = height_;
  int r = av_frame_get_buffer(picture.get(), 0);
  // A frame drawn, before its conversion: one buffer for the run.
  std::vector<uint32_t> drawn(draws_into_picture ? 0 : size_t(width_) * height_);
  auto send = [&](AVFrame* frame) {
    r = avcodec_send_frame(codec.get(), frame);
    while (r >= 0) {
      Packet packet(av_packet_alloc());
      if (!packet) return AVERROR(ENOMEM);
      r = avcodec_receive_packet(codec.get(), packet.get());
      if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return 0;
      if (r >= 0) run.packets.push_back(std::move(packet));
    }
    return r;
  };
  for (size_t i = 0; r >= 0 && i < sources.size(); ++i) {
    r = av_frame_make_writable(picture.get());
    if (r < 0) break;
    const Source& s = sources[i];
    if (s.frame && draws_into_picture) {
      DrawFrame(*s.frame, PixelLayout{}, reinterpret_cast<uint32_t*>(picture->data[0]),
                picture->linesize[0] / int(sizeof(uint32_t)), width_, height_);
    } else if (s.frame) {
      DrawFrame(*s.frame, PixelLayout{}, drawn.data(), width_, width_, height_);
      const uint8_t* in[1] = {reinterpret_cast<const uint8_t*>(drawn.data())};
      const int in_stride[1] = {width_ * int(sizeof(uint32_t))};
      sws_scale(from_drawn.get(), in, in_stride, 0, height_, picture->data, picture->linesize);
    } else {
      const uint8_t* in[1] = {s.rgb.data()};
      const int in_stride[1] = {width_ * kRgbBytes};
      sws_scale(from_rgb.get(), in, in_stride, 0, height_, picture->data, picture->linesize);
    }
    picture->pts = first_pts + int64_t(i);
    r = send(picture.get());
  }
  // A kept encoder goes on to the worker's next run: it gives each frame's packet
  // as it takes the frame, and is not drained.
  if (r >= 0 && !kept) r = send(nullptr);
  if (r < 0) run.error = Error(r);
  if (run.error.empty() && kept && run.packets.size() != sources.size())
    run.error = path_ + ": the " + encoding_->encoder + " encoder gave " + std::to_string(run.packets.size()) +
                " packets for " + std::to_string(sources.size()) + " frames";
  return run;
}

void SegmentedEncoder::GiveRun() {
  const int64_t first = next_pts_ - int64_t(run_.size());
  work_->Give([this, sources = std::move(run_), first](unsigned worker) {
    return EncodeRun(sources, first, kept_codecs_.empty() ? nullptr : &kept_codecs_[worker]);
  });
  run_.clear();
}

std::string SegmentedEncoder::WriteDone(bool wait) {
  for (std::optional<EncodedRun> done = work_->Take(wait); done; done = work_->Take(false)) {
    if (error_.empty()) error_ = done->error;
    for (Packet& p : done->packets) {
      if (!error_.empty()) break;
      av_packet_rescale_ts(p.get(), duration_, stream_->time_base);
      p->stream_index = stream_->index;
      int r = av_interleaved_write_frame(format_, p.get());
      if (r < 0) error_ = Error(r);
    }
  }
  return error_;
}

std::string SegmentedEncoder::AddFrame(const pc::Frame& frame) {
  return Add(Source{std::make_shared<const pc::Frame>(frame), {}});
}

std::string SegmentedEncoder::AddPicture(const std::vector<uint8_t>& rgb) { return Add(Source{nullptr, rgb}); }

std::string SegmentedEncoder::Add(Source source) {
  if (!error_.empty()) return error_;
  if (!work_) PlanRuns(source.frame ? kFrameSourceBytes : source.rgb.size());
  run_.push_back(std::move(source));
  ++next_pts_;
  if (run_.size() < run_frames_) return "";
  while (work_->Full()) WriteDone(true);
  GiveRun();
  return WriteDone(false);
}

std::string SegmentedEncoder::Close() {
  if (!format_) return "";
  if (work_) {
    if (!run_.empty()) GiveRun();
    while (!work_->Empty()) WriteDone(true);
  }
  std::string error = error_;
  if (error.empty()) {
    int r = av_write_trailer(format_);
    if (r < 0) error = Error(r);
  }
  if (output_) avio_flush(output_);
  if (error.empty() && output_ && output_->error < 0) error = Error(output_->error);
  Free();
  return error;
}

void SegmentedEncoder::Free() {
  work_.reset();
  kept_codecs_.clear();
  if (output_) av_freep(&output_->buffer);
  avio_context_free(&output_);
  if (format_) format_->pb = nullptr;
  avformat_free_context(format_);
  format_ = nullptr;
  stream_ = nullptr;
}

}  // namespace

extern "C" VideoEncoder* MakeVideoEncoder() { return new SegmentedEncoder; }
