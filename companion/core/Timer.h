#pragma once

namespace tavik {

// A countdown value its owner advances: counts elapsed time up to a duration and latches a finished
// flag. Apart from the framework's timer; the two share nothing.
class Timer {
  public:
    Timer() = default;
    explicit Timer(float duration) : _duration(duration) {}

    float ElapsedTime() const { return _elapsedTime; }
    // Clamped to [0, duration]; above the duration finishes, below it runs again, equal keeps the flag.
    void ElapsedTime(float value);
    float Duration() const { return _duration; }
    // Clamped at 0; a duration below the elapsed time finishes and pulls the elapsed time down to it.
    void Duration(float value);
    bool IsFinished() const { return _isFinished; }
    // elapsed / duration; a timer of no length reads 1 once finished and 0 before, never NaN.
    float Percentage() const;
    // Sets elapsed = duration x value, unclamped, the flag untouched.
    void Percentage(float value) { _elapsedTime = _duration * value; }
    float InversePercentage() const { return 1.0f - Percentage(); }
    void InversePercentage(float value) { _elapsedTime = (1.0f - value) * _duration; }

    void Reset();
    // Advances by the frame's delta time (unscaled when isUnscaled) times timeScale.
    void Tick(float timeScale = 1.0f);
    // Advances by the physics step's length (unscaled when isUnscaled) times timeScale.
    void TickFixed(float timeScale = 1.0f);
    // Counts back by the scaled frame delta, never below 0; the flag stays as it is.
    void Rewind(float timeScale);

    bool isUnscaled = false;

  private:
    void Advance(float delta);

    float _elapsedTime = 0.0f;
    float _duration = 1.0f;
    bool _isFinished = false;
};

}  // namespace tavik
