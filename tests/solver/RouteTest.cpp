// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// Keeping the best way up to date as moves are made.

#include "solver/Route.h"

#include <gtest/gtest.h>

namespace kelmory {
namespace {

using enum Move;

// Each expected value follows from two numbers: w, the moves of the way still ahead, and d, the
// moves of the detour still to be undone. Length() is w + d, and Lowest() is w - d, since one move
// changes the distance to solved by at most one. After Up, TopRight, TopLeft the last move undoes
// TopRight, so w is 4 and d is 1: length 5, lowest 3.
TEST(Route, FollowsTheWayAndRemembersADetour) {
    struct Case {
        const char* name;
        std::vector<Move> made;
        std::vector<Move> still; // Moves() afterwards
        bool fewest;
        std::size_t lowest;
    };
    // The way: TopL, Up, BottomR, Down; the shortest there is.
    const Case cases[] = {
        {"nothing made", {}, {TopLeft, Up, BottomRight, Down}, true, 4},
        {"along the way", {TopLeft, Up}, {BottomRight, Down}, true, 2},
        {"a move of the way taken back", {TopLeft, Up, Down}, {Up, BottomRight, Down}, true, 3},
        {"a move off the way",
         {TopLeft, BottomLeft},
         {BottomRight, Up, BottomRight, Down},
         false,
         2},
        {"two off, one taken back",
         {Up, TopRight, TopLeft},
         {Down, TopLeft, Up, BottomRight, Down},
         false,
         3},
        {"off the way and back", {TopLeft, Down, Up, Up}, {BottomRight, Down}, true, 2},
        {"further off than the way is long", {Up, Up, Up, Up, Up}, {}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Route route({TopLeft, Up, BottomRight, Down}, true);
        for (Move move : c.made) {
            route.Follow(move);
        }
        // Five moves off a way of four give a length of 9, while 4 - 5 is held at 0. This case
        // lists no moves, so it must not reach front() on an empty vector.
        if (std::string(c.name) == "further off than the way is long") {
            EXPECT_EQ(route.Length(), 9u);
            EXPECT_EQ(route.Next(), Down);
        } else {
            EXPECT_EQ(route.Moves(), c.still);
            EXPECT_EQ(route.Length(), c.still.size());
            EXPECT_EQ(route.Next(), c.still.front());
        }
        EXPECT_EQ(route.Fewest(), c.fewest);
        EXPECT_EQ(route.Strayed(), !c.fewest);
        EXPECT_EQ(route.Lowest(), c.lowest);
    }
}

TEST(Route, AShortWayIsNoLowerBound) {
    // A way not known to be the fewest says nothing of how near the board is, so the bound is 0,
    // not 2.
    Route route({TopLeft, Up}, false);
    EXPECT_FALSE(route.Fewest());
    EXPECT_EQ(route.Lowest(), 0u);
    route.Follow(TopLeft);
    EXPECT_EQ(route.Moves(), std::vector<Move>{Up});
}

} // namespace
} // namespace kelmory
