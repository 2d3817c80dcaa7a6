add_library(zelvo_options INTERFACE)
target_compile_options(zelvo_options INTERFACE -Wall -Wextra -Wshadow)
if(ZELVO_WERROR)
    target_compile_options(zelvo_options INTERFACE -Werror)
endif()
if(ZELVO_SANITIZE)
    target_compile_options(zelvo_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined
                                                   -fno-omit-frame-pointer)
    target_link_options(zelvo_options INTERFACE -fsanitize=address,undefined)
endif()
if(ZELVO_FUZZ)
    # Coverage for the fuzzers and the sanitizers they report through. Optimised whatever the
    # build type, since the fuzzers live on runs per second; undefined behaviour ends the run
    # like a crash does, so every report is a finding rather than a line in the log.
    # Ninja rebuilds everything when the ignore list changes (the compiler does not name it as
    # a dependency), and ccache hashes its contents (see the launcher).
    set(coverageIgnore ${PROJECT_SOURCE_DIR}/fuzz/CoverageIgnore.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${coverageIgnore})
    file(MD5 ${coverageIgnore} coverageIgnoreHash)
    target_compile_options(zelvo_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                   -fno-sanitize-recover=all -O2 -g -fno-omit-frame-pointer
                                                   -fsanitize-coverage-ignorelist=${coverageIgnore}
                                                   -DZELVO_COVERAGE_IGNORE_MD5=${coverageIgnoreHash})
    target_link_options(zelvo_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(zelvo_options INTERFACE "${CMAKE_BINARY_DIR}/generated")
