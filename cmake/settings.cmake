# What whoever ships the game may set, with -DNAME=value.

set(PORCHLIGHT_COMMUNITY_URL "https://example.org/hollenby/community" CACHE STRING "The chat community's invitation")
set(PORCHLIGHT_MORE_GAMES_URL "https://example.org/hollenby/games" CACHE STRING "The makers' page in the app store")
set(PORCHLIGHT_CHANNEL_URL "https://example.org/hollenby/videos" CACHE STRING "The makers' video channel")
set(PORCHLIGHT_MEMBERSHIP_URL "https://example.org/hollenby/members" CACHE STRING "The makers' membership page")
set(PORCHLIGHT_OTHER_GAME_URL "https://example.org/hollenby/quillmere" CACHE STRING "The other game's store page")

set(PORCHLIGHT_AD_APP_KEY "local-application-key" CACHE STRING "The ad service's application key")
set(PORCHLIGHT_REWARDED_AD_UNIT "local-rewarded" CACHE STRING "The rewarded ad's unit id")
set(PORCHLIGHT_BANNER_AD_UNIT "local-banner" CACHE STRING "The banner's unit id")

set(PORCHLIGHT_ASSET_FOLDER "${PROJECT_SOURCE_DIR}/data" CACHE PATH "Where the game finds its data/ folder")

option(PORCHLIGHT_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
