# Loud warnings on every target of ours; sanitizers on everything when asked.
add_library(tavolin_warnings INTERFACE)
target_compile_options(tavolin_warnings INTERFACE -Wall -Wextra -Wpedantic
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<CXX_COMPILER_ID:Clang>:-Wshadow-uncaptured-local>
    -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wconversion
    -Wsign-conversion -Wnull-dereference -Wdouble-promotion -Wformat=2 -Wimplicit-fallthrough)
if(TAVOLIN_WERROR)
    target_compile_options(tavolin_warnings INTERFACE -Werror)
endif()

if(TAVOLIN_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# The fuzz targets need coverage feedback from the code they reach, so every library is
# instrumented; the fuzz targets alone link libFuzzer's main. Any sanitizer report aborts,
# which is what makes it a finding.
if(TAVOLIN_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TAVOLIN_FUZZ needs clang: install clang and configure with CXX=clang++")
    endif()
    # Debian's clang ships libFuzzer and the sanitizer runtimes in a package of their own.
    include(CheckCXXSourceCompiles)
    set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer,address,undefined)
    check_cxx_source_compiles([[
        #include <cstddef>
        #include <cstdint>
        extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *, std::size_t) { return 0; }
    ]] TAVOLIN_LIBFUZZER_LINKS)
    unset(CMAKE_REQUIRED_FLAGS)
    if(NOT TAVOLIN_LIBFUZZER_LINKS)
        unset(TAVOLIN_LIBFUZZER_LINKS CACHE) # look again once the package is in
        message(FATAL_ERROR "TAVOLIN_FUZZ=ON, but clang cannot link libFuzzer and the "
            "sanitizers (install libclang-rt-14-dev)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# A library of ours: warnings, and the project root on the include path so that
# headers are included as "framework/window.h".
function(tavolin_library name)
    add_library(${name} STATIC ${ARGN})
    target_link_libraries(${name} PRIVATE tavolin_warnings)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()
