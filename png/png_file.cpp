/*
 * Reads and writes pictures through libpng's simplified API, where one png_image carries the size,
 * the pixel format and, after a failure, the message. The writers prepare it in a helper and pass
 * it on with the pixels; the reader has libpng fill it from the file first. Errors come back as
 * the path or name followed by libpng's message.
 */
#include "png/png_file.h"

#include <png.h>

namespace {
constexpr int kPaletteColours = 256;

png_image RgbImage(int width, int height) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = uint32_t(width);
  image.height = uint32_t(height);
  image.format = PNG_FORMAT_RGB;
  return image;
}

png_image IndexedImage(int width, int height) {
  png_image image = RgbImage(width, height);
  image.format = PNG_FORMAT_RGB_COLORMAP;
  // libpng takes this many RGB entries from the palette, so callers must supply 256 * 3 = 768
  // bytes.
  image.colormap_entries = kPaletteColours;
  return image;
}
}  // namespace

std::string WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  png_image image = RgbImage(width, height);
  // The zero row stride means tightly packed rows: a 2 x 2 picture needs 12 bytes in rgb.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr))
    return path + ": " + image.message;
  return "";
}

std::string WritePng(FILE* stream, const std::string& name, int width, int height, const std::vector<uint8_t>& rgb) {
  png_image image = RgbImage(width, height);
  if (!png_image_write_to_stdio(&image, stream, 0, rgb.data(), 0, nullptr)) return name + ": " + image.message;
  return "";
}

std::string ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return path + ": " + image.message;
  // Replaces the file's own format before the pixels are decoded, so grey or palette files also
  // come out as RGB; PNG_IMAGE_SIZE below depends on it too.
  image.format = PNG_FORMAT_RGB;
  width = int(image.width);
  height = int(image.height);
  rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return path + ": " + image.message;
  return "";
}

std::string WriteIndexedPng(const std::string& path, int width, int height,
                            const std::vector<uint8_t>& indices, const std::vector<uint8_t>& palette) {
  png_image image = IndexedImage(width, height);
  if (!png_image_write_to_file(&image, path.c_str(), 0, indices.data(), 0, palette.data()))
    return path + ": " + image.message;
  return "";
}

std::string WriteIndexedPng(FILE* stream, const std::string& name, int width, int height,
                            const std::vector<uint8_t>& indices, const std::vector<uint8_t>& palette) {
  png_image image = IndexedImage(width, height);
  if (!png_image_write_to_stdio(&image, stream, 0, indices.data(), 0, palette.data()))
    return name + ": " + image.message;
  return "";
}
