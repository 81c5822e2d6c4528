#pragma once

#include <cstdint>
#include <future>
#include <span>
#include <string>
#include <string_view>
#include <variant>

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// An outside service that collects what happens in the game. Any call may throw.
class Analytics {
public:
    /// The one status with which the service can be used.
    static constexpr std::string_view Available = "Available";

    virtual ~Analytics() = default;

    /// Ends with a status's name, or with an exception if the check fails. A check that is cancelled breaks its
    /// promise.
    virtual std::future<std::string> CheckDependencies() = 0;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(float seconds) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
};
