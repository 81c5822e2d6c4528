#include "services/store.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/scene/runtime.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Nothing when the file is missing or is not a JSON object.
std::optional<Json> ReadObject(const fs::path& path) {
    // Writing JSON recurses, so a file that nests without end would overflow the stack at the next save.
    constexpr int deepestNesting = 32;
    bool isTooDeep = false;
    const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
        isTooDeep = isTooDeep || depth > deepestNesting;
        return !isTooDeep;
    };

    Json object = Json::parse(ReadFile(path).value_or(""), watchDepth, false);
    return object.is_object() && !isTooDeep ? std::optional(std::move(object)) : std::nullopt;
}

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

/// The double that is written with the same few digits as `value`: 0.1, not 0.10000000149011612.
double Tidy(float value) {
    const std::string digits = fmt::to_string(value);
    double tidy = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), tidy);
    return tidy;
}

/// Brings each save to the disk behind the game, which would otherwise wait for the disk in the frame, and then keeps
/// it as the last good save. Every save is in the system before it is handed over, so that only the power can take it.
/// The last good save is replaced all or nothing, and only by one that is on the disk, so that it is always whole.
class Backup {
public:
    Backup(fs::path file, fs::path lastGood)
        : file(std::move(file)), lastGood(std::move(lastGood)), worker([this, relay = Log::RelayOfThisThread()] {
              const Log::RelayTo relayed(relay);
              Work();
          }) {}
    Backup(const Backup&) = delete;
    Backup& operator=(const Backup&) = delete;
    /// After the last save handed over is backed up.
    ~Backup() {
        {
            const std::scoped_lock lock(mutex);
            isEnding = true;
        }
        changed.notify_one();
        worker.join();
    }

    /// Only the latest of the saves handed over while the last one went to the disk is backed up.
    void Hand(std::string text) {
        {
            const std::scoped_lock lock(mutex);
            waiting = std::move(text);
        }
        changed.notify_one();
    }

private:
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            changed.wait(lock, [this] { return waiting || isEnding; });
            if (!waiting) {
                return;
            }
            const std::string text = *std::exchange(waiting, std::nullopt);
            lock.unlock();
            std::error_code error = SyncFile(file);
            if (!error) {
                error = ReplaceFile(lastGood, text);
            }
            if (error && !std::exchange(hasWarned, true)) {
                Log::Warning("{} cannot be backed up ({}).", file.string(), error.message());
            }
            lock.lock();
        }
    }

    const fs::path file;
    const fs::path lastGood;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<std::string> waiting;
    bool isEnding = false;
    bool hasWarned = false;
    std::thread worker;
};

} // namespace

struct Store::Contents {
    explicit Contents(const fs::path& folder) : file(folder / "prefs.json"), lastGood(folder / "prefs_last_good.json") {
        if (std::optional<Json> stored = ReadObject(file)) {
            values = *std::move(stored);
            savedText = Text();
        } else if (Exists(file)) {
            Recover();
        }
    }

    void Recover() {
        Log::Warning("{} is damaged. It is set aside, and the last good save is used.", file.string());
        values = ReadObject(lastGood).value_or(Json::object());
        isDamaged = true;
        savedText.clear();
        Save();
    }

    std::string Text() const { return values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n'; }

    const Json& At(std::string_view key) const {
        static const Json absent;
        const auto found = values.find(key);
        return found == values.end() ? absent : *found;
    }

    template <class Number> Number NumberAt(std::string_view key, Number fallback) const {
        const Json& value = At(key);
        const bool isRightType = std::is_integral_v<Number> ? value.is_number_integer() : value.is_number();
        if (!isRightType) {
            return fallback;
        }
        const auto number = value.get<double>();
        const bool fits =
            number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max();
        return fits ? static_cast<Number>(number) : fallback;
    }

    void Save() {
        std::string text = Text();
        if (text == savedText) {
            return;
        }
        if (const std::error_code error = Write(text); !error) {
            savedText = std::move(text);
        } else if (!std::exchange(hasWarned, true)) {
            Log::Warning("Progress cannot be saved to {} ({}). The game goes on, but will not remember it.",
                         file.string(), error.message());
        }
    }

    std::error_code Write(const std::string& text) {
        std::error_code error;
        if (isDamaged) {
            // A copy, not a move: were the process to die now, a missing file would read as a new player.
            fs::copy_file(file, UnusedNameForDamaged(), error);
            isDamaged = static_cast<bool>(error);
        }
        if (!error) {
            error = ReplaceFile(file, text, Durability::InTheSystem);
        }
        if (!error) {
            backup.Hand(text);
        }
        return error;
    }

    fs::path UnusedNameForDamaged() const {
        for (int number = 1;; ++number) {
            if (fs::path name = file.parent_path() / fmt::format("prefs_damaged_{}.json", number); !Exists(name)) {
                return name;
            }
        }
    }

    fs::path file;
    fs::path lastGood;
    Json values = Json::object();
    std::string savedText = Text();
    /// The file is damaged and has not been set aside yet.
    bool isDamaged = false;
    bool hasWarned = false;
    Backup backup{file, lastGood};
};

Store::Store(const Runtime& runtime) : Store(runtime.Settings().saveFolder) {}

Store::Store(const fs::path& folder) : contents(std::make_unique<Contents>(folder)) {}

Store::~Store() = default;

bool Store::HasKey(std::string_view key) const {
    return contents->values.contains(key);
}

int Store::GetInt(std::string_view key, int fallback) const {
    return contents->NumberAt(key, fallback);
}

float Store::GetFloat(std::string_view key, float fallback) const {
    return contents->NumberAt(key, fallback);
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = contents->At(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Store::SetInt(std::string_view key, int value) {
    contents->values[key] = value;
}

void Store::SetFloat(std::string_view key, float value) {
    contents->values[key] = Tidy(value);
}

void Store::SetString(std::string_view key, std::string_view value) {
    contents->values[key] = value;
}

void Store::Save() {
    contents->Save();
}
