#pragma once

#include <string>

#include "platform/math/Color.h"

namespace varnel {

// An explanatory note for the authors, carried by states as a field.
class DescriptionNote {
  public:
    DescriptionNote() : DescriptionNote(std::string()) {}
    explicit DescriptionNote(std::string note) : _note(std::move(note)), _color(1.0f, 1.0f, 1.0f, 0.5f) {}
    DescriptionNote(std::string note, platform::Color color) : _note(std::move(note)), _color(color) {}

    const std::string& Note() const { return _note; }
    void SetNoteColor(platform::Color color) { _color = color; }
    platform::Color GetNoteColor() const { return _color; }

    bool operator==(const DescriptionNote&) const = default;

  private:
    std::string _note;
    platform::Color _color;
};

}  // namespace varnel
