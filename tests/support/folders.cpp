/*
 * Finds the asset folder set at build time, and makes and removes temporary ones.
 */
#include "support/folders.h"

#include <cstdlib>

std::filesystem::path AssetFolder() {
    return ASSET_FOLDER;
}

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "porchlight-XXXXXX";
    // `mkdtemp` writes the name it chose into `pattern` itself.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
