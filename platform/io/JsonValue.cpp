#include "platform/io/JsonValue.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

JsonValueError::JsonValueError(const nlohmann::json& value, const std::string& type)
    : TypeMismatchError(JsonValue::MismatchText(value, type)) {}

JsonDepthError::JsonDepthError()
    : UsageError("the JSON is nested deeper than " + std::to_string(JsonValue::MaxDepth) + " levels") {}

namespace JsonValue {

namespace {

// Whether the text opens more than MaxDepth lists and objects at once, brackets inside strings
// apart. The package's parser builds any depth without recursing; what is done with the value
// afterwards does recurse, so the text is turned away before it is built.
bool NestsTooDeep(std::string_view text) {
    size_t depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return false;
}

// Keeps the first `limit` bytes written and stops the writer at the first byte past them.
class BoundedOutput final : public nlohmann::detail::output_adapter_protocol<char> {
  public:
    struct Full {};

    BoundedOutput(std::string& text, size_t limit) : _text(text), _limit(limit) {}

    void write_character(char c) override { write_characters(&c, 1); }
    void write_characters(const char* s, std::size_t length) override {
        const size_t room = _limit - _text.size();
        if (length > room) {
            _text.append(s, room);
            throw Full{};
        }
        _text.append(s, length);
    }

  private:
    std::string& _text;
    size_t _limit;
};

// Writes the value's text into `text` up to `limit` bytes; true when the whole text fits.
bool DumpInto(const nlohmann::json& value, size_t limit, int indent, nlohmann::json::error_handler_t handler,
              std::string& text) {
    text.clear();
    nlohmann::detail::serializer<nlohmann::json> serializer(std::make_shared<BoundedOutput>(text, limit), ' ',
                                                            handler);
    try {
        if (indent >= 0) {
            serializer.dump(value, true, false, static_cast<unsigned int>(indent));
        } else {
            serializer.dump(value, false, false, 0);
        }
    } catch (const BoundedOutput::Full&) {
        return false;
    }
    return true;
}

}  // namespace

nlohmann::json Parse(std::string_view text) {
    if (NestsTooDeep(text)) throw JsonDepthError();
    return nlohmann::json::parse(text);
}

nlohmann::json ParseOrDiscarded(std::string_view text) {
    if (NestsTooDeep(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
    return nlohmann::json::parse(text, nullptr, false);
}

size_t Depth(const nlohmann::json& value) {
    size_t deepest = 0;
    std::vector<std::pair<const nlohmann::json*, size_t>> left{{&value, 0}};
    while (!left.empty()) {
        const auto [each, depth] = left.back();
        left.pop_back();
        if (!each->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const nlohmann::json& inner : *each) left.emplace_back(&inner, depth + 1);
    }
    return deepest;
}

std::optional<std::string> Dump(const nlohmann::json& value, size_t limit, int indent,
                                nlohmann::json::error_handler_t handler) {
    std::string text;
    if (!DumpInto(value, limit, indent, handler, text)) return std::nullopt;
    return text;
}

std::string ShortText(const nlohmann::json& value) {
    constexpr size_t kShown = 80;
    std::string text;
    // Each level writes a bracket before the next, so the cut also bounds the recursion.
    if (!DumpInto(value, kShown, -1, nlohmann::json::error_handler_t::replace, text)) {
        // The text is UTF-8 (a byte that is not becomes U+FFFD): the cut backs off to a character's start.
        size_t cut = kShown - 3;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "...";
    }
    return text;
}

std::string MismatchText(const nlohmann::json& value, const std::string& type) {
    return "the value " + ShortText(value) + " cannot be read as a " + type;
}

}  // namespace JsonValue

}  // namespace platform
