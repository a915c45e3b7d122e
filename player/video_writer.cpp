#include "player/video_writer.h"

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "player/frame_images.h"
#include "player/options.h"
#include "pc/clock.h"

namespace {

// The bytes the container gathers before each write to the file.
constexpr int kOutputBuffer = 1 << 16;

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
};

// x264's constant quality 18 is close to transparent for this picture; VP9's scale
// differs, and 28 gives it the like quality. libvpx's good-quality modes encode
// slower than real time here: it runs in its real-time mode, on row threads. x264
// at qp 0 is lossless, and its faster presets keep it faster than real time.
const Encoding kEncodings[] = {
    {".mp4", false, "libx264", AV_PIX_FMT_YUV420P, {{"crf", "18"}, {"preset", "medium"}}},
    {".mkv", false, "libx264", AV_PIX_FMT_YUV420P, {{"crf", "18"}, {"preset", "medium"}}},
    {".webm", false, "libvpx-vp9", AV_PIX_FMT_YUV420P, {{"crf", "28"}, {"b", "0"}, {"deadline", "realtime"}, {"cpu-used", "8"}, {"row-mt", "1"}}},
    {".mp4", true, "libx264rgb", AV_PIX_FMT_RGB24, {{"qp", "0"}, {"preset", "veryfast"}}},
    {".mkv", true, "ffv1", AV_PIX_FMT_0RGB32, {{"level", "3"}, {"slices", "4"}}},
    {".webm", true, "libvpx-vp9", AV_PIX_FMT_GBRP, {{"lossless", "1"}, {"deadline", "realtime"}, {"cpu-used", "8"}, {"row-mt", "1"}}},
};

const Encoding* EncodingFor(const std::string& name, bool lossless) {
  for (const Encoding& e : kEncodings)
    if (e.lossless == lossless && HasExtension(name, e.extension)) return &e;
  return nullptr;
}

}  // namespace

bool IsVideoFile(const std::string& path) { return EncodingFor(path, false) != nullptr; }

std::unique_ptr<Recording> MakeVideoRecording(const Options& options, int width, int height) {
  return std::make_unique<VideoWriter>(options.record, width, height, pc::kFrameTime, pc::kUnitsPerSecond,
                                       options.lossless);
}

VideoWriter::VideoWriter(const std::string& path, int width, int height, int64_t frame_time, int64_t time_unit,
                         bool lossless)
    : file_(path), frame_time_(frame_time), time_unit_(time_unit), lossless_(lossless), width_(width),
      height_(height), path_(path) {}

VideoWriter::~VideoWriter() { Free(); }

int VideoWriter::WriteBytes(void* self, uint8_t* bytes, int length) {
  const int fd = static_cast<VideoWriter*>(self)->file_.fd();
  for (int done = 0; done < length;) {
    ssize_t n = write(fd, bytes + done, size_t(length - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return AVERROR(n < 0 ? errno : ENOSPC);
    done += int(n);
  }
  return length;
}

int64_t VideoWriter::Seek(void* self, int64_t offset, int whence) {
  const int fd = static_cast<VideoWriter*>(self)->file_.fd();
  if (whence == AVSEEK_SIZE) {
    struct stat st;
    return fstat(fd, &st) == 0 ? int64_t(st.st_size) : AVERROR(errno);
  }
  off_t at = lseek(fd, off_t(offset), whence & ~AVSEEK_FORCE);
  return at < 0 ? AVERROR(errno) : int64_t(at);
}

std::string VideoWriter::Error(int code) const {
  char text[AV_ERROR_MAX_STRING_SIZE];
  av_strerror(code, text, sizeof text);
  return path_ + ": " + text;
}

std::string VideoWriter::Open() {
  // The encoders' reports of their settings and statistics are not for the user.
  av_log_set_level(AV_LOG_ERROR);
  const std::string& name = path_;
  const int width = width_, height = height_;
  const int64_t frame_time = frame_time_, time_unit = time_unit_;
  const bool lossless = lossless_;
  const Encoding* encoding = EncodingFor(name, lossless);
  if (!encoding) return name + ": not a video file name (.mp4, .mkv or .webm)";
  const AVCodec* codec = avcodec_find_encoder_by_name(encoding->encoder);
  if (!codec) return name + ": this libavcodec has no " + encoding->encoder + " encoder";
  int r = avformat_alloc_output_context2(&format_, nullptr, nullptr, name.c_str());
  if (r < 0) return Error(r);
  stream_ = avformat_new_stream(format_, nullptr);
  codec_ = avcodec_alloc_context3(codec);
  frame_ = av_frame_alloc();
  packet_ = av_packet_alloc();
  if (!stream_ || !codec_ || !frame_ || !packet_) return Error(AVERROR(ENOMEM));

  AVRational duration;
  av_reduce(&duration.num, &duration.den, frame_time, time_unit, INT32_MAX);
  codec_->width = width;
  codec_->height = height;
  codec_->time_base = duration;
  codec_->framerate = av_inv_q(duration);
  codec_->pix_fmt = encoding->pixels;
  codec_->sample_aspect_ratio = AVRational{1, 1};
  // The intro's colours are sRGB: BT.709 primaries and the sRGB transfer; the
  // YUV form has BT.709 coefficients at video range, the RGB forms are full range.
  const bool rgb = encoding->pixels != AV_PIX_FMT_YUV420P;
  codec_->color_primaries = AVCOL_PRI_BT709;
  codec_->color_trc = AVCOL_TRC_IEC61966_2_1;
  codec_->colorspace = rgb ? AVCOL_SPC_RGB : AVCOL_SPC_BT709;
  codec_->color_range = rgb ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;
  codec_->thread_count = 0;  // as many as the machine has
  if (format_->oformat->flags & AVFMT_GLOBALHEADER) codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  AVDictionary* options = nullptr;
  for (const EncoderOption& o : encoding->options) av_dict_set(&options, o.name, o.value, 0);
  r = avcodec_open2(codec_, codec, &options);
  const bool all_taken = av_dict_count(options) == 0;
  av_dict_free(&options);
  if (r < 0) return Error(r);
  if (!all_taken) return name + ": the " + encoding->encoder + " encoder does not take its options";
  r = avcodec_parameters_from_context(stream_->codecpar, codec_);
  if (r < 0) return Error(r);
  stream_->time_base = duration;
  stream_->avg_frame_rate = codec_->framerate;
  stream_->r_frame_rate = codec_->framerate;

  std::string opened = file_.Open();
  if (!opened.empty()) return opened;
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
  format_->url = av_strdup(("file:" + file_.temporary()).c_str());
  AVDictionary* muxer_options = nullptr;
  if (HasExtension(name, ".mp4")) av_dict_set(&muxer_options, "movflags", "+faststart", 0);
  r = avformat_write_header(format_, &muxer_options);
  av_dict_free(&muxer_options);
  if (r < 0) return Error(r);
  header_written_ = true;

  frame_->format = encoding->pixels;
  frame_->width = width;
  frame_->height = height;
  r = av_frame_get_buffer(frame_, 0);
  if (r < 0) return Error(r);
  // The same size in and out: a conversion of colours only, no filtering.
  convert_ = sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, encoding->pixels, SWS_POINT, nullptr,
                            nullptr, nullptr);
  if (!convert_) return name + ": no conversion from RGB for the " + encoding->encoder + " encoder";
  const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
  constexpr int kUnity = 1 << 16;  // brightness 0, contrast and saturation 1, in 16.16
  sws_setColorspaceDetails(convert_, bt709, 1, bt709, codec_->color_range == AVCOL_RANGE_JPEG, 0, kUnity, kUnity);
  return "";
}

std::string VideoWriter::Send(AVFrame* frame) {
  int r = avcodec_send_frame(codec_, frame);
  if (r < 0) return Error(r);
  for (;;) {
    r = avcodec_receive_packet(codec_, packet_);
    if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return "";
    if (r < 0) return Error(r);
    av_packet_rescale_ts(packet_, codec_->time_base, stream_->time_base);
    packet_->stream_index = stream_->index;
    r = av_interleaved_write_frame(format_, packet_);
    if (r < 0) return Error(r);
  }
}

std::string VideoWriter::AddFrame(const std::vector<uint8_t>& rgb) {
  int r = av_frame_make_writable(frame_);
  if (r < 0) return Error(r);
  const uint8_t* in[1] = {rgb.data()};
  const int in_stride[1] = {width_ * kRgbBytes};
  sws_scale(convert_, in, in_stride, 0, height_, frame_->data, frame_->linesize);
  frame_->pts = next_pts_++;
  return Send(frame_);
}

std::string VideoWriter::Add(int, int, const Picture& picture) {
  return AddFrame(picture.Rgb(width_, height_));
}

std::string VideoWriter::Close() {
  if (!format_ || !header_written_) return "";
  std::string error = Send(nullptr);
  if (error.empty()) {
    int r = av_write_trailer(format_);
    if (r < 0) error = Error(r);
  }
  if (output_) avio_flush(output_);
  if (error.empty() && output_ && output_->error < 0) error = Error(output_->error);
  Free();
  return error;
}

std::string VideoWriter::Finish() {
  std::string error = Close();
  return error.empty() ? file_.Finish() : error;
}

std::string VideoWriter::Abandon() {
  Free();
  return path_ + " not written";
}

void VideoWriter::Free() {
  if (output_) av_freep(&output_->buffer);
  avio_context_free(&output_);
  if (format_) format_->pb = nullptr;
  sws_freeContext(convert_);
  convert_ = nullptr;
  av_frame_free(&frame_);
  av_packet_free(&packet_);
  avcodec_free_context(&codec_);
  avformat_free_context(format_);
  format_ = nullptr;
  stream_ = nullptr;
}
