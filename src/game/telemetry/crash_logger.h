#pragma once

#include "engine/scene/singleton.h"

class Text;

namespace Hollenby {

/// Keeps `crash_log.txt`: every error of the run, each on the disk before the game goes on. The one logger outlives
/// every scene.
class CrashLogger final : public Singleton<CrashLogger> {
public:
    /// A larger log is moved aside at start-up.
    int maxLogSizeKB = 500;
    /// Shows `debugBox`, with the error count and the last error in `debugText`.
    bool showDebugUI = false;
    Ref<GameObject> debugBox;
    Ref<Text> debugText;

    /// Adds `message` and a line break. A write that fails is lost without a word.
    static void WriteToLog(std::string_view message);
    static void LogEvent(std::string_view eventName);
    static std::string GetLogPath();
    /// The end of the log, or else a few words on why there is none.
    static std::string GetRecentLog(int maxChars);

private:
    class Record;

    void OnCreate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void Initialize();
    void MoveOversizedLogAside(const std::filesystem::path& path) const;
    void WriteHeader() const;
    void WriteTotal(std::string_view marker) const;
    void HandleLog(const LogEntry& entry) const;

    /// The error count that `debugText` tells.
    std::optional<int> shownCount;
};

} // namespace Hollenby
