/*
 * Turns analytics calls and exceptions into one-line JSON objects and appends them to a single
 * file. `ReportFile` repairs the file's end when it is constructed, then counts its bytes to know
 * when to move it aside. The two providers keep a reference to it, so it must outlive them. Custom
 * keys and breadcrumbs stay in memory until `RecordException` writes them out.
 */
#include "services/local_reports.h"

#include "engine/core/files.h"
#include "engine/scene/runtime.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

/// Always valid: bytes that are no UTF-8 are replaced, and a number that is not finite becomes null.
std::string LineOf(const Json& object) {
    // The indent of -1 keeps the object on one line, and line breaks inside strings are escaped,
    // so a line break in the file always ends an object.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

ReportFile::ReportFile(const Runtime& runtime) : path(runtime.Settings().saveFolder / "analytics.jsonl") {
    // Must come before the size is measured, because the repair changes the file's length.
    SetTornLineAside();
    std::error_code error;
    const std::uintmax_t found = std::filesystem::file_size(path, error);
    size = error ? 0 : found;
}

void ReportFile::SetTornLineAside() {
    const std::optional<std::string> text = ReadFile(path);
    if (!text || text->empty() || text->ends_with('\n')) {
        return;
    }
    // For `{}`, a line break and `{"a`, the break is at 2, so the torn part starts at 3 and the
    // file is cut to 3 bytes. Without a break, `npos` + 1 wraps round to 0.
    const std::size_t tornFrom = text->rfind('\n') + 1; // 0 when the whole file is the torn line
    const std::string torn = text->substr(tornFrom) + '\n';
    // Copied before it is cut off, so a failed copy loses nothing.
    std::error_code error = AppendToFile(path.parent_path() / "analytics_torn.jsonl", torn);
    if (!error) {
        std::filesystem::resize_file(path, tornFrom, error);
    }
    if (error) {
        // Left where it is, the torn line at least does not swallow the next one.
        std::ignore = AppendToFile(path, "\n");
    }
}

void ReportFile::Append(std::string line) {
    const std::scoped_lock lock(mutex);
    // Checked before writing, so the last line may pass the limit: at 999,990 bytes a line of 50
    // still goes in, and the next call moves the file aside.
    if (size >= FullSize) {
        std::error_code ignored;
        std::filesystem::rename(path, path.parent_path() / "analytics_old.jsonl", ignored);
        size = 0;
    }
    line += '\n';
    // An error code that tests false means success, so only lines that were written are counted.
    if (!AppendToFile(path, line)) {
        size += line.size();
    }
}

std::future<std::string> LocalAnalytics::CheckDependencies() {
    std::promise<std::string> status;
    status.set_value(std::string(Available));
    return status.get_future();
}

void LocalAnalytics::SetSessionTimeout(float seconds) {
    Write(LineOf({{"session_timeout_s", seconds}}));
}

void LocalAnalytics::SetUserId(std::string_view id) {
    Write(LineOf({{"user_id", id}}));
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    Write(LineOf({{"user_property", name}, {"value", value}}));
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    Json line{{"event", name}, {"params", Json::array()}};
    // `ordered_json` keeps its members in a vector, so adding another member to `line` after this
    // could leave the reference dangling.
    Json& pairs = line["params"];
    for (const AnalyticsParameter& parameter : parameters) {
        // Each parameter becomes a pair such as `["level",3]`, which keeps the value's own JSON
        // type, the order and any repeated names.
        std::visit([&](const auto& value) { pairs.push_back(Json::array({parameter.name, value})); }, parameter.value);
    }
    Write(LineOf(line));
}

void LocalAnalytics::Write(std::string line) {
    if (isCollecting) {
        file.Append(std::move(line));
    }
}

void LocalCrashReports::SetCustomKey(std::string_view key, std::string_view value) {
    const std::scoped_lock lock(mutex);
    keys[std::string(key)] = value;
}

void LocalCrashReports::Log(std::string_view line) {
    const std::scoped_lock lock(mutex);
    breadcrumbs.emplace_back(line);
    if (breadcrumbs.size() > BreadcrumbCount) {
        breadcrumbs.pop_front();
    }
}

void LocalCrashReports::RecordException(std::string_view message, std::string_view stackTrace) {
    // Held while `ReportFile` takes its own mutex, so the locking order is this one first, then
    // the file's.
    const std::scoped_lock lock(mutex);
    if (isCollecting) {
        file.Append(LineOf({{"crash_report", message},
                            {"stack_trace", stackTrace},
                            {"uncaught_are_fatal", areUncaughtFatal},
                            {"keys", keys},
                            {"breadcrumbs", breadcrumbs}}));
    }
}
