# The check build: every target with AddressSanitizer and UndefinedBehaviorSanitizer, stopping
# at the first report, and the code instrumented for libFuzzer's coverage so that the fuzz
# targets (fuzz/) link against the same libraries as the tests.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The check build needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
endif()
set(LRP_SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=all)
add_compile_options(${LRP_SANITIZE} -fsanitize=fuzzer-no-link -fno-omit-frame-pointer)
add_link_options(${LRP_SANITIZE})
# The usual level for sanitized code and fuzzing: -O1, and line tables alone for debug
# information, which is all a report's stack needs (file, line, function and inlined frames):
# full -O2 -g spends much of this build compiling and linking debug information no report reads.
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -gline-tables-only -DNDEBUG")
# The test programs' own sources: at -O0, which compiles in half the time and hides nothing from
# the sanitizers, and without the fuzzer's coverage counters, which only the fuzz targets read.
set(LRP_TEST_COMPILE_OPTIONS -O0 -fno-sanitize=fuzzer-no-link)
