# SPDX-License-Identifier: MIT
# Copyright 2026 The Kelmory developers

# The hardening Debian builds its packages with (dpkg-buildflags): stack protection, checked
# string and memory functions, stack clash protection, control-flow protection where the
# processor has it, and relocations made read-only at start-up. (Position-independent
# executables are the compiler's default here.)
# They are for native programs in ELF files: not for the browser's WebAssembly, Windows or
# macOS.
if(EMSCRIPTEN OR WIN32 OR APPLE)
    return()
endif()
include(CheckCXXCompilerFlag)

add_compile_options(-fstack-protector-strong)
foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "KELMORY_HAVE${flag}" supported)
    check_cxx_compiler_flag(${flag} ${supported})
    if(${supported})
        add_compile_options(${flag})
    endif()
endforeach()
add_link_options(LINKER:-z,relro LINKER:-z,now)

# The checked functions need the optimiser, and would hide faults from AddressSanitizer.
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT KELMORY_SANITIZE)
    add_compile_definitions(_FORTIFY_SOURCE=2)
endif()
