// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What a long search or table build looks at to know whether it should stop. On the
// desktop it is std::stop_token: the searches run on std::jthreads, which hand one over. The
// browser's C++ library has no stop tokens yet, and no threads to ask from; there a search
// runs to its end, and this stand-in never asks it to stop.

#include <version>
#if __has_include(<stop_token>)
#include <stop_token>
#endif

namespace kelmory {

#if defined(__cpp_lib_jthread)
using StopToken = std::stop_token;
#else
class StopToken {
public:
    bool stop_requested() const noexcept { return false; }
};
#endif

} // namespace kelmory
