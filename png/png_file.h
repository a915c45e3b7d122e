// PNG files of 8-bit pictures, for screenshots, recordings, asset previews and the
// tests that read them back.
#pragma once
#include <stdint.h>
#include <stdio.h>

#include <string>
#include <vector>

// Writes width x height pixels of red, green and blue; returns an error text, or
// an empty string when the file was written.
std::string WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

// The same into an open stream, which stays open; errors are told of name.
std::string WritePng(FILE* stream, const std::string& name, int width, int height, const std::vector<uint8_t>& rgb);

// Reads a PNG as 8-bit RGB; returns an error text, or an empty string.
std::string ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgb);

// Writes width x height palette indices with a 256-entry palette of 8-bit red,
// green and blue.
std::string WriteIndexedPng(const std::string& path, int width, int height,
                            const std::vector<uint8_t>& indices, const std::vector<uint8_t>& palette);
std::string WriteIndexedPng(FILE* stream, const std::string& name, int width, int height,
                            const std::vector<uint8_t>& indices, const std::vector<uint8_t>& palette);
