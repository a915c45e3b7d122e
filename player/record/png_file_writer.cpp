/*
 * Records one picture as a PNG: Open opens the pending file, Add scales the picture and writes it
 * in the same call, and Finish completes the file.
 */
#include "player/record/png_file_writer.h"

#include "player/picture/frame_images.h"
#include "png/png_file.h"

bool IsPngFile(const std::string& name) { return HasExtension(name, ".png"); }

std::unique_ptr<Recording> MakePngFileRecording(const Options& options, int width, int height) {
  return std::make_unique<PngFileWriter>(options.record, width, height);
}

PngFileWriter::PngFileWriter(const std::string& path, int width, int height)
    : file_(path), width_(width), height_(height) {}

std::string PngFileWriter::Open() { return file_.Open(); }

std::string PngFileWriter::Add(int, int, const Picture& picture) {
  std::vector<uint8_t> rgb = picture.Rgb(width_, height_);
  return WriteThroughStream(file_, [&](FILE* stream) { return WritePng(stream, file_.path(), width_, height_, rgb); });
}

std::string PngFileWriter::Finish() { return file_.Finish(); }

// Only words the message: it neither touches the file nor reports an error of its own.
std::string PngFileWriter::Abandon() { return file_.path() + " not written"; }
