#include "companion/core/utilities/Emoji.h"

#include "platform/core/Log.h"

namespace tavik {

namespace {

bool IsScalarValue(int code) { return code >= 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

std::optional<int> Emoji::FirstInvalid() const {
    for (int code : *codes) {
        if (!IsScalarValue(code)) {
            platform::Log::Error(kInvalidCodePointError + std::to_string(code));
            return code;
        }
    }
    return std::nullopt;
}

std::u16string Emoji::ToUtf16() const {
    if (!codes || FirstInvalid()) return {};
    std::u16string text;
    text.reserve(codes->size());
    for (int code : *codes) {
        if (code <= 0xFFFF) {
            text.push_back(static_cast<char16_t>(code));
        } else {
            const int above = code - 0x10000;
            text.push_back(static_cast<char16_t>(0xD800 + (above >> 10)));
            text.push_back(static_cast<char16_t>(0xDC00 + (above & 0x3FF)));
        }
    }
    return text;
}

std::string Emoji::ToString() const {
    if (!codes || FirstInvalid()) return {};
    std::string text;
    text.reserve(codes->size());
    for (int code : *codes) {
        const auto unit = [&](int bits) { text.push_back(static_cast<char>(bits)); };
        if (code < 0x80) {
            unit(code);
        } else if (code < 0x800) {
            unit(0xC0 | (code >> 6));
            unit(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            unit(0xE0 | (code >> 12));
            unit(0x80 | ((code >> 6) & 0x3F));
            unit(0x80 | (code & 0x3F));
        } else {
            unit(0xF0 | (code >> 18));
            unit(0x80 | ((code >> 12) & 0x3F));
            unit(0x80 | ((code >> 6) & 0x3F));
            unit(0x80 | (code & 0x3F));
        }
    }
    return text;
}

}  // namespace tavik
