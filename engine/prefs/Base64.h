#pragma once
#include <optional>
#include <string>
#include <string_view>

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
namespace engine::Base64 {

// Encodes any bytes.
std::string Encode(std::string_view bytes);

// Decodes canonical Base64 only: a wrong character, length, padding, non-zero pad bits or any
// whitespace gives nullopt. The empty text decodes to empty bytes.
std::optional<std::string> Decode(std::string_view text);

}  // namespace engine::Base64
