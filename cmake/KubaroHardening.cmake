# SPDX-FileCopyrightText: 2026 Hollowmere
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's usual hardening: fortified libc calls, stack protector, stack-clash and control-flow
# protection, a position-independent executable, and full RELRO with immediate binding.
if(NOT KUBARO_HARDEN)
  return()
endif()
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

add_compile_options(-fstack-protector-strong)
check_cxx_compiler_flag(-fstack-clash-protection KUBARO_HAS_STACK_CLASH)
if(KUBARO_HAS_STACK_CLASH)
  add_compile_options(-fstack-clash-protection)
endif()
check_cxx_compiler_flag(-fcf-protection KUBARO_HAS_CF_PROTECTION)
if(KUBARO_HAS_CF_PROTECTION)
  add_compile_options(-fcf-protection)
endif()
# Fortified calls need the optimiser; the sanitisers check those calls themselves.
if(NOT KUBARO_SANITIZE)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(LINKER:-z,relro LINKER:-z,now)
