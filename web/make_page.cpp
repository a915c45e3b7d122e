// Makes dotwave.html, the one offline file, from the page's shell (less its
// comments), its icon, the player's script and its WebAssembly, at build time:
//   make_page SHELL.html ICON.png PLAYER.js PLAYER.wasm OUT.html
// The icon goes in as a data: URL, so that a browser asks no server for
// /favicon.ico.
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
#include <string_view>

#include "maker/base64.h"

namespace {

// Where the shell takes the player: its WebAssembly's element, then its script.
constexpr std::string_view kPlayerMarker = "{{{ SCRIPT }}}";
constexpr std::string_view kIconMarker = "@PAGE_ICON@";
constexpr std::string_view kIconUrlStart = "data:image/png;base64,";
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

// Removes every span from open up to and including close.
std::string WithoutSpans(const std::string& text, std::string_view open, std::string_view close) {
  std::string out;
  size_t at = 0;
  for (size_t start = text.find(open); start != std::string::npos; start = text.find(open, at)) {
    size_t end = text.find(close, start + open.size());
    if (end == std::string::npos) throw std::runtime_error("a comment in the shell has no end");
    out.append(text, at, start - at);
    at = end + close.size();
  }
  return out + text.substr(at);
}

// The shell as the page carries it: its comments, which are for the readers of
// web/page.html and which no browser needs, left out: those of its markup, of its
// style, and its script's lines that hold only a comment; and its blank lines.
std::string WithoutComments(const std::string& shell) {
  std::string text = WithoutSpans(WithoutSpans(shell, "<!--", "-->"), "/*", "*/");
  std::string out;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string_view line(text.data() + at, end - at);
    size_t first = line.find_first_not_of(" \t");
    if (first != std::string_view::npos && line.compare(first, 2, "//") != 0) out += line;
    at = end;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    fprintf(stderr, "usage: make_page SHELL.html ICON.png PLAYER.js PLAYER.wasm OUT.html\n");
    return 2;
  }
  try {
    std::string shell = WithoutComments(Slurp(argv[1]));
    size_t icon = shell.find(kIconMarker);
    if (icon == std::string::npos) throw std::runtime_error(std::string(argv[1]) + " has no " + std::string(kIconMarker));
    shell.replace(icon, kIconMarker.size(), std::string(kIconUrlStart) + Base64(Slurp(argv[2])));
    size_t at = shell.find(kPlayerMarker);
    if (at == std::string::npos) throw std::runtime_error(std::string(argv[1]) + " has no " + std::string(kPlayerMarker));
    std::string player = std::string(kWasmElementStart) + Base64(Gzip(Slurp(argv[4]))) + "</script>\n<script>\n" +
                         Slurp(argv[3]) + "</script>";
    std::ofstream out(argv[5], std::ios::binary);
    out << shell.substr(0, at) << player << shell.substr(at + kPlayerMarker.size());
    if (!out.flush()) throw std::runtime_error(std::string("cannot write ") + argv[5]);
  } catch (const std::exception& e) {
    fprintf(stderr, "make_page: %s\n", e.what());
    return 1;
  }
  return 0;
}
