#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Opens addresses outside the game. Until it is given a browser it only records them.
class Links {
public:
    std::function<void(const std::string&)> browser;

    void Open(std::string_view url) {
        opened.emplace_back(url);
        if (browser) {
            browser(opened.back());
        }
    }

    /// Oldest first.
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};
