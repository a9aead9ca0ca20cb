# libFuzzer target for the clone engine (VELOR_FUZZ, clang only): arbitrary reply bytes through a fake
# serial link. The core is built a second time with the fuzzer's coverage and the sanitizers, so the
# engine itself is what the fuzzer explores.
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(STATUS "VELOR_FUZZ: libFuzzer needs clang; fuzz_clone_engine is not built")
    return()
endif()

set(VELOR_FUZZ_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
get_target_property(velor_core_sources velor_core SOURCES)
list(TRANSFORM velor_core_sources PREPEND ${PROJECT_SOURCE_DIR}/src/)
add_library(velor_core_fuzz STATIC ${velor_core_sources})
target_include_directories(velor_core_fuzz PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(velor_core_fuzz PUBLIC Qt6::Core Qt6::SerialPort)
target_compile_options(velor_core_fuzz PRIVATE ${VELOR_FUZZ_FLAGS})

add_executable(fuzz_clone_engine ${CMAKE_CURRENT_LIST_DIR}/fuzz_clone_engine.cpp)
target_compile_options(fuzz_clone_engine PRIVATE ${VELOR_FUZZ_FLAGS})
target_link_options(fuzz_clone_engine PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_libraries(fuzz_clone_engine PRIVATE velor_core_fuzz)
