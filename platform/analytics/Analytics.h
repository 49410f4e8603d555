#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The progression statuses the analytics service takes, with its own numbers.
enum class ProgressionStatus { Start = 1, Complete = 2, Fail = 3 };

// An analytics back end: a design event is one id whose parts are joined by ":", a progression event
// a status with a progression name. Nothing is awaited or retried.
class IAnalyticsService {
  public:
    virtual ~IAnalyticsService() = default;
    virtual void DesignEvent(std::string_view eventId) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, std::string_view progressionName) = 0;
};

// The default back end: no service is reached on this machine; every event is kept in order.
class RecordingAnalytics final : public IAnalyticsService {
  public:
    struct Progression {
        ProgressionStatus status;
        std::string name;
        bool operator==(const Progression&) const = default;
    };
    // One event of either kind, in the order they came.
    struct Entry {
        bool isDesign = true;
        std::string id;  // the design id or the progression name
        ProgressionStatus status = ProgressionStatus::Start;
    };

    void DesignEvent(std::string_view eventId) override;
    void ProgressionEvent(ProgressionStatus status, std::string_view progressionName) override;

    const std::vector<std::string>& DesignEvents() const { return _design; }
    const std::vector<Progression>& ProgressionEvents() const { return _progression; }
    const std::vector<Entry>& Entries() const { return _entries; }
    void Clear();

  private:
    std::vector<std::string> _design;
    std::vector<Progression> _progression;
    std::vector<Entry> _entries;
};

// The process's analytics back end and the device's internet reachability (on by default).
class Analytics {
  public:
    static IAnalyticsService& Service();
    // Installs a back end; nullptr brings the recording one back.
    static void SetService(std::shared_ptr<IAnalyticsService> service);
    // The recording back end, which stays installed unless another one is set.
    static RecordingAnalytics& Recorded();

    static bool IsInternetReachable();
    static void SetInternetReachable(bool reachable);
};

}  // namespace platform
