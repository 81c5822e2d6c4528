#pragma once

#include <string_view>

/// An outside service that collects failures, with what led up to them. Any call may throw. `Log` and
/// `RecordException` may come from any thread.
class CrashReports {
public:
    virtual ~CrashReports() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    /// Goes with every later report.
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    /// A breadcrumb: the latest ones go with a report.
    virtual void Log(std::string_view line) = 0;
    virtual void RecordException(std::string_view message, std::string_view stackTrace) = 0;
};
