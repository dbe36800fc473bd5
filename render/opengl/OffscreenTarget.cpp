// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "OffscreenTarget.h"

namespace kelmory {

OffscreenTarget::OffscreenTarget(QSize size) : size_(size) {
    surface_.setFormat(GLFormat());
    surface_.create();
}

} // namespace kelmory
