// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The browser's localStorage of the page's origin, as the record's storage.

#include "web/StorageRecords.h"

namespace kelmory {

class LocalStorage final : public TextStorage {
public:
    Read Get(const std::string& key) override;
    bool Set(const std::string& key, const std::string& text) override;
    bool Remove(const std::string& key) override;
};

} // namespace kelmory
