// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "LocalStorage.h"

#include "web/Page.h"

#include <cstdlib>

namespace kelmory {

// Turns the page's C results into bools and an optional text, keeping a failed read apart from an
// absent key.
TextStorage::Read LocalStorage::Get(const std::string& key) {
    int failed = 0;
    char* text = kelmory_page_stored_text(key.c_str(), &failed);
    Read read{failed != 0, std::nullopt};
    if (text) {
        // Copied before the buffer is freed; an empty text still counts as present.
        read.text.emplace(text);
        std::free(text);
    }
    return read;
}

bool LocalStorage::Set(const std::string& key, const std::string& text) {
    // Both cross as C strings, so each ends at its first NUL.
    return kelmory_page_store_text(key.c_str(), text.c_str()) != 0;
}

bool LocalStorage::Remove(const std::string& key) {
    return kelmory_page_remove_text(key.c_str()) != 0;
}

} // namespace kelmory
