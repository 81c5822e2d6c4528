/*
 * Reads, replaces, syncs and appends to files through POSIX descriptors and reports failures as
 * error codes. The public functions chain steps on a temporary `File`, whose first error turns the
 * later steps into no-ops and is read at the end of the chain. Replacing goes through a draft next
 * to the target, which is renamed over it once it is complete.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// An open file that remembers the first thing to go wrong, and does nothing after that.
class File {
public:
    // `O_CLOEXEC` keeps the descriptor from leaking into programs started by exec. The mode 0644
    // counts only when `flags` has `O_CREAT` and the file is new.
    File(const std::filesystem::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        Check(descriptor);
    }
    // A copy would close the same descriptor twice.
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File() {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }

    File& Read(std::string& text) {
        std::array<char, 16384> block{};
        // Starts at -1 to get into the loop; 0 is the end of the file. An interrupted read leaves
        // -1 without an error, so it is tried again.
        for (ssize_t count = -1; !error && count != 0;) {
            count = read(descriptor, block.data(), block.size());
            text.append(block.data(), Check(count));
        }
        return *this;
    }

    File& Write(std::string_view text) {
        while (!error && !text.empty()) {
            // A write may take just part of the text: the loop goes on with the rest, and an
            // interrupted write removes nothing and is repeated.
            text.remove_prefix(Check(write(descriptor, text.data(), text.size())));
        }
        return *this;
    }

    File& Sync() {
        if (!error) {
            Check(fsync(descriptor));
        }
        return *this;
    }

    std::error_code Error() const { return error; }

private:
    /// The count that a system call returned, or 0 if it failed or was interrupted.
    std::size_t Check(ssize_t result) {
        if (result < 0 && errno != EINTR) {
            error = LastError();
        }
        return result < 0 ? 0 : static_cast<std::size_t>(result);
    }

    int descriptor;
    std::error_code error;
};

/// A new name is an entry of the folder, which has to reach the disk too.
std::error_code SyncFolderOf(const std::filesystem::path& path) {
    // A bare name such as "save.txt" has an empty parent path, so the current folder stands in for
    // it.
    return File(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY).Sync().Error();
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return ReadFile(path, ignored);
}

std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error) {
    std::string text;
    error = File(path, O_RDONLY).Read(text).Error();
    if (error) {
        return std::nullopt;
    }
    return text;
}

std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view contents, Durability durability) {
    const std::filesystem::path draft = path.string() + ".new";
    std::error_code error;
    {
        // The inner block closes the draft before it is renamed.
        File written(draft, O_WRONLY | O_CREAT | O_TRUNC);
        written.Write(contents);
        if (durability == Durability::OnTheDisk) {
            // Has to come before the rename, or after a power cut the name could point at contents
            // that never reached the disk.
            written.Sync();
        }
        error = written.Error();
    }
    if (!error) {
        std::filesystem::rename(draft, path, error);
    }
    if (error) {
        unlink(draft.c_str());
        return error;
    }
    // An error from here means that the new contents are already in place, but that their name may
    // not be on the disk.
    return durability == Durability::OnTheDisk ? SyncFolderOf(path) : std::error_code();
}

std::error_code SyncFile(const std::filesystem::path& path) {
    const std::error_code error = File(path, O_RDONLY).Sync().Error();
    return error ? error : SyncFolderOf(path);
}

std::error_code AppendToFile(const std::filesystem::path& path, std::string_view text) {
    return File(path, O_WRONLY | O_CREAT | O_APPEND).Write(text).Error();
}
