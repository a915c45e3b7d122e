// Makes dotwave.html, the one offline file, from the page's shell, the player's
// script and its WebAssembly, at build time:
//   make_page SHELL.html PLAYER.js PLAYER.wasm OUT.html
// The WebAssembly goes in gzipped, as base64 in an element of its own, and the
// page unpacks it as it starts (the page script's instantiateWasm): a quarter
// of the bytes it takes as plain base64, and less gzipped too, as a server would
// send it. libdeflate at its strongest level packs it 5% tighter than zlib's.
#include <libdeflate.h>
#include <stdio.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "maker/base64.h"

namespace {

// Where the shell takes the player: its WebAssembly's element, then its script.
constexpr std::string_view kPlayerMarker = "{{{ SCRIPT }}}";
constexpr std::string_view kWasmElementStart = "<script id=\"player-wasm\" type=\"application/octet-stream\">";
constexpr int kStrongestLevel = 12;

std::string Slurp(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Gzip with no name or time in its header, so that the same WebAssembly makes
// the same page.
std::string Gzip(const std::string& bytes) {
  libdeflate_compressor* compressor = libdeflate_alloc_compressor(kStrongestLevel);
  if (!compressor) throw std::runtime_error("libdeflate cannot start");
  std::string out(libdeflate_gzip_compress_bound(compressor, bytes.size()), '\0');
  size_t size = libdeflate_gzip_compress(compressor, bytes.data(), bytes.size(), out.data(), out.size());
  libdeflate_free_compressor(compressor);
  if (size == 0) throw std::runtime_error("libdeflate cannot compress the WebAssembly");
  out.resize(size);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: make_page SHELL.html PLAYER.js PLAYER.wasm OUT.html\n");
    return 2;
  }
  try {
    std::string shell = Slurp(argv[1]);
    size_t at = shell.find(kPlayerMarker);
    if (at == std::string::npos) throw std::runtime_error(std::string(argv[1]) + " has no " + std::string(kPlayerMarker));
    std::string player = std::string(kWasmElementStart) + Base64(Gzip(Slurp(argv[3]))) + "</script>\n<script>\n" +
                         Slurp(argv[2]) + "</script>";
    std::ofstream out(argv[4], std::ios::binary);
    out << shell.substr(0, at) << player << shell.substr(at + kPlayerMarker.size());
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[4]);
  } catch (const std::exception& e) {
    fprintf(stderr, "make_page: %s\n", e.what());
    return 1;
  }
  return 0;
}
