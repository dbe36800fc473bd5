// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

// libFuzzer target: any bytes, as the content of a file the player chose to load. Whatever
// they are, nothing crashes, and
//   - the codec sorts them as a small classifier of this target's own sorts them, written
//     from the file's rules and not from the codec: a puzzle, not a puzzle file, or corrupt;
//   - a puzzle encodes back to the very same 22 bytes;
//   - the game's own file reading, given the bytes in a file, gives what the codec gives;
//   - loaded into a game through its load path, a refused file leaves the board, the mode,
//     the undo record and the flags as they were and says why; a puzzle is taken over whole;
//   - read as the fragment of a page's address, they are no link, or the link of a corrupt
//     file, or of a whole puzzle whose own link reads back to the same puzzle;
//   - read as a link a player pastes, likewise; a puzzle's whole address reads back to it, and
//     an address made of a base and the bytes as its fragment reads as the fragment does
//     (where nothing in them is trimmed or unescaped).

#include "game/Game.h"
#include "savefile/PuzzleFile.h"
#include "savefile/PuzzleFileCodec.h"
#include "savefile/PuzzleLink.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

namespace kelmory {
namespace {

void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", what);
        std::abort();
    }
}

// ---- The file's rules, written down again ---------------------------------------------------

// Bytes 0-3 the signature AF 7A 0F 00, bytes 4-5 the mode 0 or 1 (little-endian), bytes
// 6-21 the sixteen tile codes, each 0 to 15, exactly one of them 0. Fewer than four bytes,
// or other ones, are no puzzle file; the signature followed by anything else is a corrupt
// one. Bytes after the 22nd do not count.
DecodeOutcome Classify(const std::uint8_t* data, std::size_t size) {
    constexpr std::array<std::uint8_t, 4> signature = {0xAF, 0x7A, 0x0F, 0x00};
    if (size < signature.size() || !std::equal(signature.begin(), signature.end(), data)) {
        return DecodeOutcome::NotAPuzzleFile;
    }
    if (size < 22 || data[5] != 0 || data[4] > 1) {
        return DecodeOutcome::Corrupt;
    }
    int emptyCells = 0;
    for (std::size_t i = 6; i < 22; ++i) {
        if (data[i] > 15) {
            return DecodeOutcome::Corrupt;
        }
        emptyCells += data[i] == 0 ? 1 : 0;
    }
    return emptyCells == 1 ? DecodeOutcome::Puzzle : DecodeOutcome::Corrupt;
}

// ---- A file holding the bytes ---------------------------------------------------------------

// A file in memory, reached by its path under /proc as any file the player picks would be.
class MemoryFile {
public:
    MemoryFile() : descriptor_(::memfd_create("fuzzed.mvn", MFD_CLOEXEC)) {
        Require(descriptor_ >= 0, "a file in memory can be made");
        path_ = QStringLiteral("/proc/self/fd/%1").arg(descriptor_);
    }
    const QString& Holding(const std::uint8_t* data, std::size_t size) {
        Require(::ftruncate(descriptor_, 0) == 0 &&
                    ::pwrite(descriptor_, data, size, 0) == static_cast<ssize_t>(size),
                "the bytes can be written");
        return path_;
    }

private:
    int descriptor_;
    QString path_;
};

// ---- A game to load into --------------------------------------------------------------------

// The scramble's draws, the same on every run, so that a failing input fails again.
class FixedDraws final : public RandomSource {
public:
    void Seed(std::uint64_t) override {}
    double Draw() override {
        next_ += 0.6180339887;
        if (next_ >= 1) {
            next_ -= 1;
        }
        return next_;
    }

private:
    double next_ = 0;
};

// Plays time forward until the move on its way is made.
void PlayOut(Game& game, GameTime& now) {
    for (int frame = 0; frame < 100 && game.Busy(); ++frame) {
        now += std::chrono::seconds(1);
        game.Tick(now);
    }
    Require(!game.Busy(), "a move ends");
}

// A game that has something to lose: in Boa, one move made and not saved.
void PlaySome(Game& game) {
    GameTime now{};
    game.Start(now);
    game.Tick(now);
    Require(game.Phase() == GamePhase::Ready, "the splash is over");
    game.ChooseMode(PuzzleMode::Boa);
    game.Reply(true); // "Mode Change?" Yes
    game.Press(Move::TopLeft);
    PlayOut(game, now);
    Require(game.Mode() == PuzzleMode::Boa && game.UndoMove() == Move::TopRight &&
                !game.PuzzleSaved(),
            "the game has a move to lose");
}

struct GameState {
    TileGrid grid;
    Cell gap;
    PuzzleMode mode;
    std::optional<Move> undo;
    bool saved;
    ControlStates controls;

    explicit GameState(const Game& game)
        : grid(game.Board().Grid()), gap(game.Board().Gap()), mode(game.Mode()),
          undo(game.UndoMove()), saved(game.PuzzleSaved()), controls(game.Controls()) {}
    friend bool operator==(const GameState&, const GameState&) = default;
};

// ---- The properties -------------------------------------------------------------------------

void CheckCodec(const std::uint8_t* data, std::size_t size, const DecodeResult& decoded) {
    Require(decoded.outcome == Classify(data, size), "the codec sorts as the rules do");
    if (decoded.outcome != DecodeOutcome::Puzzle) {
        return;
    }
    const PuzzleFileBytes again = EncodePuzzle(decoded.puzzle.mode, decoded.puzzle.grid);
    Require(std::equal(again.begin(), again.end(), data), "a puzzle encodes to its bytes");
    const Cell gap = decoded.puzzle.gap;
    Require(decoded.puzzle.grid(gap.column, gap.row) == 0, "the empty cell holds 0");
}

void CheckFileReading(const LoadedFile& loaded, const DecodeResult& decoded) {
    Require(!loaded.readError.has_value(), "a file in memory can be read");
    Require(loaded.decoded.outcome == decoded.outcome, "the file reads as its bytes decode");
    if (decoded.outcome == DecodeOutcome::Puzzle) {
        Require(loaded.decoded.puzzle.mode == decoded.puzzle.mode &&
                    loaded.decoded.puzzle.grid == decoded.puzzle.grid &&
                    loaded.decoded.puzzle.gap == decoded.puzzle.gap,
                "the file gives the puzzle its bytes hold");
    }
}

void CheckLoad(const LoadedFile& loaded) {
    FixedDraws draws;
    Game game(GameOptions{&draws, GameTime{}});
    PlaySome(game);
    const GameState before(game);

    game.Load();
    Require(game.FileRequest() == FileChoice::Open, "a load asks for a file");
    game.LoadFinished("fuzzed.mvn", loaded);
    Require(!game.FileRequest(), "the file dialog is over");
    const std::optional<Dialog>& said = game.OpenDialog();
    switch (loaded.decoded.outcome) {
    case DecodeOutcome::NotAPuzzleFile:
    case DecodeOutcome::Corrupt: {
        const DialogKind expected = loaded.decoded.outcome == DecodeOutcome::NotAPuzzleFile
                                        ? DialogKind::NotAPuzzleFile
                                        : DialogKind::CorruptFile;
        Require(said && said->kind == expected, "a refused file is told why");
        Require(GameState(game) == before, "a refused file changes nothing");
        return;
    }
    case DecodeOutcome::Puzzle: {
        const SavedPuzzle& puzzle = loaded.decoded.puzzle;
        Require(!said, "a puzzle is taken without a word");
        Require(game.Board().Grid() == puzzle.grid && game.Board().Gap() == puzzle.gap &&
                    game.Mode() == puzzle.mode && !game.UndoMove() && game.PuzzleSaved(),
                "a puzzle is taken over whole, saved and with nothing to undo");
        return;
    }
    }
}

} // namespace
} // namespace kelmory

namespace kelmory {
namespace {

void CheckLink(const std::uint8_t* data, std::size_t size) {
    const std::string_view fragment(reinterpret_cast<const char*>(data), size);
    const std::optional<DecodeResult> read = ReadPuzzleLink(fragment);
    if (!read || read->outcome != DecodeOutcome::Puzzle) {
        Require(!read || read->outcome == DecodeOutcome::Corrupt, "a link is never another file");
        return;
    }
    const SavedPuzzle& puzzle = read->puzzle;
    Cell gap;
    Require(FindGap(puzzle.grid, gap) && gap == puzzle.gap, "a link's puzzle is whole");
    const std::optional<DecodeResult> again = ReadPuzzleLink(PuzzleLink(puzzle.mode, puzzle.grid));
    Require(again && again->outcome == DecodeOutcome::Puzzle && again->puzzle.mode == puzzle.mode &&
                again->puzzle.grid == puzzle.grid,
            "a puzzle's own link reads back to it");
}

void CheckAddress(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<DecodeResult> read = ReadPuzzleAddress(text);
    if (read && read->outcome == DecodeOutcome::Puzzle) {
        const SavedPuzzle& puzzle = read->puzzle;
        const std::optional<DecodeResult> again = ReadPuzzleAddress(
            PuzzleAddress(std::string(text.substr(0, 64)), puzzle.mode, puzzle.grid));
        Require(again && again->outcome == DecodeOutcome::Puzzle &&
                    again->puzzle.mode == puzzle.mode && again->puzzle.grid == puzzle.grid,
                "a puzzle's own address reads back to it, whatever its base");
    } else {
        Require(!read || read->outcome == DecodeOutcome::Corrupt, "an address is never another file");
    }
    const bool plain = size + 1 + 20 <= LongestLink && text.find('%') == std::string_view::npos &&
                       (size == 0 || (static_cast<unsigned char>(text.back()) > ' ' &&
                                      text.back() != 0x7F));
    if (plain) {
        const std::optional<DecodeResult> asFragment = ReadPuzzleLink(text);
        const std::optional<DecodeResult> inAddress =
            ReadPuzzleAddress("https://example.org/#" + std::string(text));
        Require(asFragment.has_value() == inAddress.has_value() &&
                    (!asFragment || asFragment->outcome == inAddress->outcome),
                "an address reads as its fragment");
    }
}

} // namespace
} // namespace kelmory

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelmory;
    static MemoryFile file;
    const DecodeResult decoded = DecodePuzzle({data, size});
    CheckCodec(data, size, decoded);
    const LoadedFile loaded = LoadPuzzleFile(file.Holding(data, size));
    CheckFileReading(loaded, decoded);
    CheckLoad(loaded);
    CheckLink(data, size);
    CheckAddress(data, size);
    return 0;
}
