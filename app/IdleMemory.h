// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// What the game gives back to the system when it rests (nothing moves, no search runs): the
// heap's free pages, the pages of the 3D driver's shader compiler (Mesa's LLVM), which runs
// only while shaders are compiled, at start-up, and those of the driver's own code, which
// runs only while a frame is drawn. All come back as they are needed. Only where the system
// can (Linux, glibc); elsewhere nothing.

namespace kelmory {

void GiveBackIdleMemory();

} // namespace kelmory
