# Cross-compiles the game's core for WebAssembly (wasm32-wasi) with Debian's
# clang 19, its libc++ for wasm32 and wasi-libc:
#   cmake -S . -B build-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/Wasm32Wasi.cmake
# Programs come out as .wasm modules that node's built-in WASI runs
# (scripts/wasm-driver, scripts/wasm-run.mjs).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CROSSCOMPILING ON)

find_program(BRAWNELLE_WASM_CXX NAMES clang++-19 PATHS /usr/lib/llvm-19/bin REQUIRED)
find_program(BRAWNELLE_WASM_CC NAMES clang-19 PATHS /usr/lib/llvm-19/bin REQUIRED)
set(CMAKE_CXX_COMPILER ${BRAWNELLE_WASM_CXX})
set(CMAKE_C_COMPILER ${BRAWNELLE_WASM_CC})
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
# wasi-libc's headers and libraries live under /usr/{include,lib}/wasm32-wasi.
set(CMAKE_SYSROOT /usr)

# This libc++ has no exceptions; the code of the game needs none.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")
# Optimised for size: the browser downloads the module, and under node it plays
# as fast as at -O2 or -O3 (bench/wasm-fps.sh), far above the frame rate needed.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "")
set(CMAKE_C_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "")
# The game needs more than the default 64 KiB of stack; placed first, an overflow
# traps instead of running into the data.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-Wl,-z,stack-size=1048576 -Wl,--stack-first")

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
