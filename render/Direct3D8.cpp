// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "Direct3D8.h"

namespace kelmory {

// Maps a result code to its enumerator's spelling as a string literal, so callers free nothing; a
// value outside the enumeration falls past the switch and gives "UnknownError", never null.
const char* ResultName(D3DResult result) {
    switch (result) {
    case D3DResult::Ok:
        return "Ok";
    case D3DResult::InvalidCall:
        return "InvalidCall";
    case D3DResult::NotAvailable:
        return "NotAvailable";
    case D3DResult::OutOfVideoMemory:
        return "OutOfVideoMemory";
    case D3DResult::DriverInternalError:
        return "DriverInternalError";
    }
    return "UnknownError";
}

} // namespace kelmory
