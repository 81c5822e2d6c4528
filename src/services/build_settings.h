#pragma once

#include <string_view>

/// What was fixed when the game was built. cmake/settings.cmake says how to change it.
struct BuildSettings {
    std::string_view company = "Hollenby";
    std::string_view product = "Porchlight";
    std::string_view identifier = "com.hollenby.porchlight";
    std::string_view version;
    std::string_view assetFolder;

    std::string_view communityUrl;
    std::string_view moreGamesUrl;
    std::string_view channelUrl;
    std::string_view membershipUrl;
    std::string_view otherGameUrl;

    /// Never log or store it.
    std::string_view adAppKey;
    std::string_view rewardedAdUnit;
    std::string_view bannerAdUnit;
};

const BuildSettings& ThisBuild();
