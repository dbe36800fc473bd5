// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#pragma once

// The page's advisor on the solver's real workers: SolverBridge.js starts them (the
// script kelmory-solver.js, on the page's own program), ends and replaces them, and hands
// them the tables; what they say comes back to the advisor here.

#include "web/WorkerAdvisor.h"

#include <memory>

namespace kelmory {

// The page's one advisor.
std::shared_ptr<WorkerAdvisor> MakePageAdvisor();

} // namespace kelmory
