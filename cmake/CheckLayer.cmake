# Fails when sources hold lines a part of the program must not have: headers a layer must
# not include, or byte access where only field declarations may reach the tables.
# Usage: cmake -DDIR=<dir> -DPATTERN=<regex> -DWHAT=<what is checked> -DSTAMP=<file> -P CheckLayer.cmake
file(GLOB_RECURSE sources "${DIR}/*.h" "${DIR}/*.cpp")
set(offenders "")
foreach(src IN LISTS sources)
    file(STRINGS "${src}" hits REGEX "${PATTERN}")
    if(hits)
        list(APPEND offenders "${src}: ${hits}")
    endif()
endforeach()
if(offenders)
    string(REPLACE ";" "\n  " text "${offenders}")
    message(FATAL_ERROR "Failed: ${WHAT}:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
