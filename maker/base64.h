// Base64 (RFC 4648, padded): how a page carries bytes in its text, the made
// intro in NAME.html and the player's WebAssembly in every page.
#pragma once
#include <optional>
#include <string>
#include <string_view>

std::string Base64(std::string_view bytes);
// The bytes that text stands for, or nothing for text that is not base64.
std::optional<std::string> FromBase64(std::string_view text);
