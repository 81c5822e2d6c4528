#pragma once

#include "services/analytics.h"
#include "services/crash_reports.h"

#include <deque>
#include <filesystem>
#include <map>
#include <mutex>

class Runtime;

/// `analytics.jsonl`: an object a line, on the disk as soon as it is written. A line that cannot be written is lost,
/// and one that a crash or a full disk cut short is moved to `analytics_torn.jsonl` at the next start.
class ReportFile {
public:
    /// A file of this size is moved aside, in place of the one that was moved aside before.
    static constexpr std::uintmax_t FullSize = 1'000'000;

    explicit ReportFile(const Runtime& runtime);

    /// On any thread.
    void Append(std::string line);

private:
    void SetTornLineAside();

    std::filesystem::path path;
    /// Recursive, because a crash in here comes back with its report.
    std::recursive_mutex mutex;
    std::uintmax_t size = 0;
};

/// Writes events and properties to the `ReportFile`.
class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(ReportFile& reportFile) : file(reportFile) {}

    std::future<std::string> CheckDependencies() override;
    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetSessionTimeout(float seconds) override;
    void SetUserId(std::string_view id) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;

private:
    void Write(std::string line);

    ReportFile& file;
    bool isCollecting = true;
};

/// Writes each exception to the `ReportFile`, with the keys and the latest breadcrumbs.
class LocalCrashReports final : public CrashReports {
public:
    static constexpr std::size_t BreadcrumbCount = 32;

    explicit LocalCrashReports(ReportFile& reportFile) : file(reportFile) {}

    void SetCollectionEnabled(bool enabled) override { isCollecting = enabled; }
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override { areUncaughtFatal = fatal; }
    void SetUserId(std::string_view id) override { SetCustomKey("user_id", id); }
    void SetCustomKey(std::string_view key, std::string_view value) override;
    void Log(std::string_view line) override;
    void RecordException(std::string_view message, std::string_view stackTrace) override;

private:
    ReportFile& file;
    bool isCollecting = true;
    bool areUncaughtFatal = false;
    std::recursive_mutex mutex;
    std::map<std::string, std::string> keys;
    std::deque<std::string> breadcrumbs;
};
