#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// An interned, shared text: objects that carry the same name or tag share one copy, and each of
// them keeps a single pointer. The copy lives while any holder does.
class SharedText {
  public:
    SharedText() = default;
    explicit SharedText(std::string_view text) : _entry(Acquire(text)) {}
    SharedText(const SharedText& other) : _entry(other._entry) {
        if (_entry) ++_entry->holders;
    }
    SharedText(SharedText&& other) noexcept : _entry(other._entry) { other._entry = nullptr; }
    ~SharedText() { Release(_entry); }
    SharedText& operator=(const SharedText& other) {
        if (other._entry) ++other._entry->holders;
        Release(_entry);
        _entry = other._entry;
        return *this;
    }
    SharedText& operator=(SharedText&& other) noexcept {
        if (this != &other) {
            Release(_entry);
            _entry = other._entry;
            other._entry = nullptr;
        }
        return *this;
    }
    SharedText& operator=(std::string_view text) {
        // Taken before the old one goes: `text` may be the old one.
        Entry* entry = Acquire(text);
        Release(_entry);
        _entry = entry;
        return *this;
    }

    // Stays valid while this holder keeps the text.
    const std::string& Str() const { return _entry ? _entry->text : Empty(); }
    bool operator==(const SharedText& other) const { return _entry == other._entry; }
    bool operator==(std::string_view text) const { return Str() == text; }

  private:
    struct Entry {
        std::string text;
        uint32_t holders;
    };
    static Entry* Acquire(std::string_view text);
    static void Release(Entry* entry) {
        if (entry && --entry->holders == 0) Forget(entry);
    }
    static void Forget(Entry* entry);
    static const std::string& Empty();

    Entry* _entry = nullptr;  // nullptr for the empty text
};

}  // namespace platform
