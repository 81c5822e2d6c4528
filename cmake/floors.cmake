# The headers that nearly every file wants, compiled once.
file(CONFIGURE OUTPUT common_headers.cpp CONTENT "")
add_library(common_headers STATIC ${PROJECT_BINARY_DIR}/common_headers.cpp)
target_link_libraries(common_headers PUBLIC glm::glm fmt::fmt)
target_precompile_headers(common_headers PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <span> <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(use_common_headers target)
    target_link_libraries(${target} PUBLIC common_headers)
    target_precompile_headers(${target} REUSE_FROM common_headers)
endfunction()

# add_floor(<folder under src/> [ON <floors below>...] [WRAPS <libraries>...])
#
# A floor's include path is a private copy of src/ with only its own folder linked in, so that including a floor that
# it does not stand on fails to compile. The libraries that it wraps are hidden from the floors above.
function(add_floor folder)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "ON;WRAPS")
    string(REPLACE "/" "_" target ${folder})
    string(REPLACE "/" "_" below "${floor_ON}")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${target} STATIC ${sources})

    set(view ${PROJECT_BINARY_DIR}/floors/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${view}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${view})

    target_link_libraries(${target} PUBLIC ${below} PRIVATE ${floor_WRAPS})
    use_common_headers(${target})
endfunction()
