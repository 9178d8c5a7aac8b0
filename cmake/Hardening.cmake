# SPDX-FileCopyrightText: 2026 The Viandor developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Hardening of every ELF binary built with GCC or Clang, as Debian builds its
# own packages: position-independent executables, a stack protector, checked
# C library calls and a read-only relocation table resolved at start-up.
# Windows and MSVC builds get their own mitigations from their toolchain;
# WebAssembly has no ELF, no executable stack and no relocations to protect.

if(WIN32 OR APPLE OR EMSCRIPTEN OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong)
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The checked calls need the optimiser, and they would hide from the address
# sanitizer the very overflows it reports: only for optimised, unsanitized
# builds.
if(NOT VIANDOR_SANITIZERS AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  add_compile_options(
    "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
