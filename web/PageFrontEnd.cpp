// SPDX-License-Identifier: MIT
// Copyright 2026 The Kelmory developers

#include "PageFrontEnd.h"

#include "game/AboutTexts.h"
#include "game/PuzzleDescription.h"
#include "savefile/PuzzleLink.h"
#include "web/Page.h"
#include "web/PageWorkers.h"

#include <chrono>
#include <ctime>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

namespace kelmory {

namespace {

// A saved puzzle goes to the browser's downloads under this name.
constexpr const char* DownloadName = "Kelmory.mvn";
// What a link stands for in the messages about the file it opens.
constexpr const char* LinkName = "This link";

// A tick due sooner than this is taken with the next animation frame; a later one waits on
// a timer, so that an idle page costs nothing.
constexpr std::chrono::milliseconds FrameSoon{20};

// How far a press moves, in CSS pixels, before it is a drag: the browser has no such
// setting of its own, and a finger wanders a little more than a mouse.
constexpr double DragDistance = 10;
// The least size of a tile in the layout for fingers, in CSS pixels: the 44 that every
// control of the page has, and a little to spare.
constexpr double FingerTile = 48;

const char* CursorFor(PointerShape shape) {
    switch (shape) {
    case PointerShape::PointingHand:
        return "pointer";
    case PointerShape::SideArrows:
        return "ew-resize";
    case PointerShape::Arrow:
        break;
    }
    return "default";
}

EM_BOOL OnAnimationFrame(double, void* frontEnd) {
    static_cast<PageFrontEnd*>(frontEnd)->AnimationFrame();
    return EM_FALSE; // one frame at a time, asked for when one is wanted
}

void OnTimer(void* frontEnd) {
    static_cast<PageFrontEnd*>(frontEnd)->TimerFired();
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* frontEnd) {
    static_cast<PageFrontEnd*>(frontEnd)->RepaintWanted();
    return EM_FALSE;
}

int Flag(bool value) {
    return value ? 1 : 0;
}

// Where the browser keeps the player's record.
constexpr const char* RecordsKey = "kelmory-records";

// The browser's date and time where the player is, as the page's calendar shows them.
DateTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DateTime{CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                    local.tm_hour, local.tm_min, local.tm_sec};
}

} // namespace

// The game's animation frames are paced by the browser: it calls back once per refresh of
// the display, and each call may show the next frame.
// The solver answers from workers of its own, beside the page's thread.
PageFrontEnd::PageFrontEnd()
    : records_(storage_, RecordsKey, LocalNow),
      game_(GameOptions{.advisor = MakePageAdvisor(), .records = &records_, .wallClock = LocalNow}),
      canvas_("#picPuzzle3D"), renderer_([] { return std::make_unique<WebGLDirectX8>(); }) {
    game_.SetRefreshInterval(GameTime::zero());
}

GameTime PageFrontEnd::Now() const {
    return std::chrono::duration_cast<GameTime>(
        std::chrono::duration<double, std::milli>(emscripten_get_now()));
}

// ---- Start-up -----------------------------------------------------------------------------

void PageFrontEnd::AddTranslation(std::string source, std::string translation) {
    translations_.insert_or_assign(std::move(source), std::move(translation));
}

std::string PageFrontEnd::Shown(const GameText& text) const {
    return Translated(text, [this](const char* source) {
        const auto found = translations_.find(source);
        return found == translations_.end() ? std::string(source) : found->second;
    });
}

void PageFrontEnd::Start() {
    const AboutTexts about = AboutBoxTexts();
    kelmory_page_set_about(Shown(about.caption).c_str(), Shown(about.title).c_str(),
                           Shown(about.version).c_str(), Shown(about.credit).c_str(),
                           Shown(about.disclaimer).c_str(),
                           Shown(about.systemInfoUnavailable).c_str());
    kelmory_page_show_splash(1);
    // The splash's two seconds count from its first picture, as they do from the window's
    // first showing on the desktop: the time it took the game to get here is part of them.
    game_.Start(std::chrono::duration_cast<GameTime>(
        std::chrono::duration<double, std::milli>(kelmory_page_splash_shown_at())));

    // A context the browser takes away fails the next frame, drawn at once.
    canvas_.WatchContext([this] { RepaintWanted(); });
    PuzzleDevice& device = renderer_.Device();
    if (!device.InitDirect3D(&canvas_)) {
        game_.StartupFailed(StartupFailure::NoDevice);
    } else if (!device.BuildVertexBuffer()) {
        device.DropDevice();
        game_.StartupFailed(StartupFailure::NoVertexBuffer);
    }
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResize);
    // A damaged record is found, and kept aside, before the player solves anything.
    records_.Entries();
    Sync();
}

// ---- Commands and answers -----------------------------------------------------------------

void PageFrontEnd::Command(const std::function<void(Game&)>& command) {
    command(game_);
    Sync();
}

void PageFrontEnd::Reply(bool yes) {
    game_.Reply(yes);
    Sync();
}

void PageFrontEnd::ViewBarsMoved(std::int16_t rotate, std::int16_t view) {
    view_.rotate = rotate;
    view_.view = view;
    Describe();
    RepaintWanted();
}

void PageFrontEnd::ShowMarks(bool on) {
    marks_ = on;
    RepaintWanted();
}

// Told before the game starts, and whenever the layout changes.
void PageFrontEnd::TouchLayout(bool touch) {
    touchLayout_ = touch;
    if (!showingSplash_) {
        FollowRestZoom();
    }
}

float PageFrontEnd::RestZoom() const {
    if (!touchLayout_) {
        return DesignZoom;
    }
    const auto [width, height] = canvas_.PixelSize();
    return ZoomForTiles(width, height, FingerTile * emscripten_get_device_pixel_ratio());
}

void PageFrontEnd::FollowRestZoom() {
    const float rest = RestZoom();
    if (rest != restZoom_ && view_.zoom == restZoom_) {
        ViewValues view = view_;
        view.zoom = rest;
        MoveView(view);
    }
    restZoom_ = rest;
}

void PageFrontEnd::Pointer(const PointerEvent& event) {
    const GestureOutcome outcome = gestures_.Pointer(event, Screen());
    if (const Move* move = std::get_if<Move>(&outcome)) {
        Command([move = *move](Game& game) { game.Press(move); });
    } else if (const SlideFrom* slide = std::get_if<SlideFrom>(&outcome)) {
        Command([cell = slide->cell](Game& game) { game.SlideFrom(cell); });
    } else if (const ViewValues* view = std::get_if<ViewValues>(&outcome)) {
        MoveView(*view);
    }
    pointerAt_ = event.at;
    FollowPointer();
}

// The pointer's shape says what a press where it rests would do, which every move, turn of
// the view and question changes, as well as the pointer's own moves. A press held keeps the
// shape it began with. (Where the pointer has left the canvas, its shape there is not seen.)
void PageFrontEnd::FollowPointer() {
    if (gestures_.Pressed()) {
        return;
    }
    const PointerShape shape = pointerAt_ ? ShapeAt(Screen(), *pointerAt_) : PointerShape::Arrow;
    if (shape != shownShape_) {
        shownShape_ = shape;
        kelmory_page_show_pointer(CursorFor(shape));
    }
}

void PageFrontEnd::Wheel(double notches, bool zoom) {
    if (const std::optional<ViewValues> view =
            zoom ? gestures_.ZoomWheel(notches, Screen()) : gestures_.Wheel(notches, Screen())) {
        MoveView(*view);
    }
}

void PageFrontEnd::ArrowKey(kelmory::ArrowKey key, bool shift) {
    Command([move = MoveForKey(key, shift)](Game& game) { game.Press(move); });
}

PuzzleScreen PageFrontEnd::Screen() const {
    const auto [width, height] = canvas_.PixelSize();
    const bool playing = !finished_ && game_.Playing();
    return PuzzleScreen{Frame{game_.Frame(), view_, marks_},
                        ViewSize{double(width), double(height)},
                        DragDistance * emscripten_get_device_pixel_ratio(), playing, restZoom_};
}

void PageFrontEnd::MoveView(ViewValues view) {
    kelmory_page_set_view(view.rotate, view.view, view.zoom);
    view_ = view;
    Describe();
    RepaintWanted();
}

void PageFrontEnd::FileChosen(const std::string& fileName, std::span<const std::uint8_t> bytes) {
    game_.LoadFinished(fileName, LoadedFile{std::nullopt, DecodePuzzle(bytes)});
    Sync();
}

void PageFrontEnd::FileUnreadable(const std::string& fileName, const std::string& reason) {
    game_.LoadFinished(fileName, LoadedFile{reason, {}});
    Sync();
}

void PageFrontEnd::OpenLink(std::string_view fragment) {
    const std::optional<DecodeResult> puzzle = ReadPuzzleLink(fragment);
    if (!puzzle) {
        return;
    }
    const LoadedFile file{std::nullopt, *puzzle};
    if (game_.Phase() == GamePhase::Splash) {
        game_.OpenWhenReady(LinkName, file);
        return;
    }
    Command([&file](Game& game) { game.Open(LinkName, file); });
}

std::string PageFrontEnd::Link() const {
    return PuzzleLink(game_.Mode(), game_.Board().Grid());
}

std::string PageFrontEnd::DailyLink() const {
    const std::optional<SavedPuzzle>& puzzle = game_.DailyResultPuzzle();
    return puzzle ? PuzzleLink(puzzle->mode, puzzle->grid) : std::string();
}

void PageFrontEnd::FileChoiceCancelled() {
    game_.FileChoiceCancelled();
    Sync();
}

void PageFrontEnd::ShowRecords() {
    const std::vector<RecordEntry> entries = records_.Entries();
    const CalendarDate today = LocalNow().date;
    for (const PuzzleMode mode : {PuzzleMode::Asps, PuzzleMode::Boa}) {
        const ModeStats stats = StatsFor(entries, mode, today);
        std::vector<int> moves;
        std::vector<int> pars;
        for (const ChartPoint& point : stats.lastSolved) {
            moves.push_back(point.moves);
            pars.push_back(point.par.value_or(-1));
        }
        kelmory_page_records_of_mode(
            ModeCode(mode), stats.solved, Flag(stats.bestOverPar.has_value()),
            stats.bestOverPar.value_or(0), Flag(stats.averageOverPar.has_value()),
            stats.averageOverPar.value_or(0), stats.dailySolved, stats.longestRun, stats.presentRun,
            moves.data(), pars.data(), static_cast<int>(moves.size()));
    }
    const std::string notKept =
        records_.Kept() ? std::string()
                        : Shown(RecordNoticeText(RecordNotice{RecordNotice::Kind::NotKept, {}}));
    kelmory_page_show_records(notKept.c_str());
    Sync(); // reading may have found the record damaged
}

void PageFrontEnd::RepaintWanted() {
    repaintWanted_ = true;
    Schedule();
}

// ---- What the game says -------------------------------------------------------------------

void PageFrontEnd::Sync() {
    if (finished_) {
        return;
    }
    if (game_.OpenDialog() != shownDialog_) {
        shownDialog_ = game_.OpenDialog();
        if (shownDialog_) {
            kelmory_page_show_dialog(Shown(shownDialog_->title).c_str(),
                                     Shown(shownDialog_->text).c_str(),
                                     Flag(shownDialog_->IsQuestion()));
        } else {
            kelmory_page_show_dialog(nullptr, nullptr, 0);
        }
    }
    const std::optional<FileChoice> request = game_.FileRequest();
    if (!request) {
        fileRequestServed_ = false;
    } else if (!fileRequestServed_) {
        fileRequestServed_ = true;
        ServeFileRequest(*request);
        return; // serving it changed what the game says
    }
    ShowControls();
    TellOfRecords();
    if (showingSplash_ && game_.Phase() != GamePhase::Splash) {
        showingSplash_ = false;
        kelmory_page_show_splash(0);
        repaintWanted_ = true;
        FollowRestZoom();
    }
    if (game_.EndedWith() && !game_.OpenDialog()) {
        Finish();
        return;
    }
    Schedule();
}

// A save is a download: once the browser has it, the puzzle counts as saved. A load waits
// for the player's choice of a file.
void PageFrontEnd::ServeFileRequest(FileChoice choice) {
    if (choice == FileChoice::Save) {
        const PuzzleFileBytes bytes = game_.FileToSave();
        kelmory_page_offer_download(bytes.data(), static_cast<int>(bytes.size()), DownloadName);
        game_.SaveFinished(DownloadName, std::nullopt);
        Sync();
    } else {
        kelmory_page_choose_file();
        Sync();
    }
}

void PageFrontEnd::ShowControls() {
    ShownControls shown{game_.Controls(), game_.Phase() == GamePhase::Ready && !game_.PuzzleSaved(),
                        game_.DailyResult().has_value(), game_.Making() || game_.MakingDay(),
                        Shown(game_.StatusLine())};
    if (shown != shownControls_) {
        const ControlStates& controls = shown.controls;
        // The levels and the day's puzzle come with the solver, as Hint does.
        kelmory_page_show_controls(
            Flag(controls.slideUp), Flag(controls.slideDown), Flag(controls.undo),
            Flag(controls.viewBars), controls.checkedMode ? ModeCode(*controls.checkedMode) : -1,
            Flag(shown.unsaved), Flag(controls.hint), Flag(controls.solve), Flag(controls.hint),
            Flag(shown.result), Flag(shown.making), shown.status.c_str());
        shownControls_ = std::move(shown);
    }
    Describe();
}

// Once the splash is over, and over the game's own question: what the record tells is about
// the puzzle just solved, and is read first, as on the desktop.
void PageFrontEnd::TellOfRecords() {
    if (!recordsNotice_) {
        recordsNotice_ = records_.TakeNotice();
    }
    if (recordsNotice_ && game_.Phase() == GamePhase::Ready) {
        kelmory_page_records_notice(Shown(RecordNoticeText(*recordsNotice_)).c_str());
        recordsNotice_.reset();
    }
}

// Once the puzzle shows, a screen reader reads it in words: the side facing the player and
// where the empty cell is, after every move and every turn of the view; and it hears unasked
// what each move, each turn of the view and each change of the status line did.
void PageFrontEnd::Describe() {
    if (game_.Phase() != GamePhase::Ready) {
        return;
    }
    std::string words =
        Shown(DescribePuzzle(game_.Board().Grid(), game_.Mode(), FacingColumn(view_)));
    if (words != description_) {
        description_ = std::move(words);
        kelmory_page_describe(description_.c_str());
    }
    if (const std::optional<GameText> said = announcer_.Update(game_, FacingColumn(view_))) {
        kelmory_page_announce(Shown(*said).c_str());
    }
}

// The game is over: the device goes, and the page says so.
void PageFrontEnd::Finish() {
    finished_ = true;
    if (timer_) {
        emscripten_clear_timeout(*timer_);
        timer_.reset();
    }
    renderer_.Device().ReleaseDirect3D();
    ShowControls();
    kelmory_page_show_end(Flag(game_.EndedWith() == ExitStatus::Success));
}

// ---- Time and drawing ---------------------------------------------------------------------

void PageFrontEnd::AnimationFrame() {
    frameRequested_ = false;
    if (finished_) {
        return;
    }
    if (game_.Tick(Now())) {
        repaintWanted_ = true;
    }
    if (canvas_.FitToDisplay()) {
        repaintWanted_ = true;
        FollowRestZoom();
    }
    if (repaintWanted_ && game_.Phase() == GamePhase::Ready) {
        DrawFrame();
    }
    Sync();
}

void PageFrontEnd::TimerFired() {
    timer_.reset();
    RequestFrame();
}

void PageFrontEnd::DrawFrame() {
    repaintWanted_ = false;
    if (const std::optional<std::string> failure =
            renderer_.RenderPuzzle(Frame{game_.Frame(), view_, marks_})) {
        game_.DeviceFailed(*failure);
        return;
    }
    FollowPointer();
}

// The next animation frame when the game or the picture wants one soon; a timer when the
// game's next tick is further off (the end of the splash).
void PageFrontEnd::Schedule() {
    if (finished_) {
        return;
    }
    if (repaintWanted_) {
        RequestFrame();
        return;
    }
    const std::optional<GameTime> next = game_.NextTick();
    if (!next) {
        return;
    }
    const GameTime wait = *next - Now();
    if (wait <= FrameSoon) {
        RequestFrame();
    } else if (!timer_ && !frameRequested_) {
        const double milliseconds = std::chrono::duration<double, std::milli>(wait).count();
        timer_ = emscripten_set_timeout(OnTimer, milliseconds, this);
    }
}

void PageFrontEnd::RequestFrame() {
    if (!frameRequested_) {
        frameRequested_ = true;
        emscripten_request_animation_frame(OnAnimationFrame, this);
    }
}

} // namespace kelmory
