/*
 * Exercises BurnPageState, the state behind the burn page, without any widgets. burnEnabled
 * decides from a source path and a recorder count. start puts the state into a busy Burning or
 * Erasing job, apply feeds progress reports into the status, time and progress-bar values, and
 * finish returns the text to show and restores the idle controls. The tests call start before
 * apply and finish, in the order the page does.
 */
#include "media/burning/burn_page_state.h"

#include <gtest/gtest.h>

using namespace norvane::media;
using Job = BurnPageState::Job;

TEST(BurnPageState, BurnDiskNeedsASourceAndARecorder) {
    EXPECT_TRUE(BurnPageState::burnEnabled("/movies/a.mpg", 1));
    EXPECT_FALSE(BurnPageState::burnEnabled("", 1));
    EXPECT_FALSE(BurnPageState::burnEnabled("/movies/a.mpg", 0));
}

TEST(BurnPageState, BusyStateDiffersOnlyInCancelBetweenBurningAndErasing) {
    BurnPageState state;
    // The idle controls are exactly a default-constructed BurnControls, with Cancel and the
    // progress bar hidden.
    EXPECT_EQ(state.controls(), BurnControls{});
    EXPECT_FALSE(state.controls().cancelVisible);
    EXPECT_FALSE(state.controls().progressVisible);

    state.start(Job::Burning);
    BurnControls busy;
    busy.recorderEnabled = busy.sourceEnabled = busy.loadVideoEnabled = false;
    busy.volumeEnabled = busy.checkBoxesEnabled = false;
    busy.progressVisible = true;
    busy.burnVisible = busy.eraseVisible = false;
    busy.cancelVisible = true;
    EXPECT_EQ(state.controls(), busy);

    // Finishing, even with a failure, brings the controls back to the default idle set.
    state.finish(BurnResult::failed("x"));
    EXPECT_EQ(state.controls(), BurnControls{});

    state.start(Job::Erasing);
    // An erase job differs from a burn only in hiding Cancel; every other busy flag is the same.
    busy.cancelVisible = false;
    EXPECT_EQ(state.controls(), busy);
}

TEST(BurnPageState, StartResetsTheLinesAndProgressFillsThem) {
    BurnPageState state;
    state.start(Job::Burning);
    EXPECT_EQ(state.statusText(), "Preparing to Burn DVD");
    state.apply({"Writing data", 4, 10});
    EXPECT_EQ(state.statusText(), "Writing data");
    // Remaining time is estimated minus elapsed: 10 − 4 = 6.
    EXPECT_EQ(state.timeText(), "Elapsed time: 4 s   Estimated time: 10 s   Remaining time: 6 s");
    EXPECT_EQ(state.progressMaximum(), 10);
    EXPECT_EQ(state.progressValue(), 4);
    state.apply({QString(), 5, 10}); // no status: keep it
    EXPECT_EQ(state.statusText(), "Writing data");
    state.finish(BurnResult::done("Burning Done"));

    state.start(Job::Erasing);
    EXPECT_EQ(state.statusText(), "Erasing Media");
    // A new start clears the time line and the progress value left over from the burn.
    EXPECT_EQ(state.timeText(), "");
    EXPECT_EQ(state.progressValue(), 0);
}

TEST(BurnPageState, FinishTellsWhatToShow) {
    BurnPageState state;
    state.start(Job::Burning);
    EXPECT_EQ(state.finish(BurnResult::done("Burning Done")), "Burning Done");
    state.start(Job::Burning);
    EXPECT_EQ(state.finish(BurnResult::failed("Drive is busy")), "Drive is busy");
    state.start(Job::Erasing);
    // An erase finished with done() and no message yields an empty text, so nothing is shown.
    EXPECT_EQ(state.finish(BurnResult::done()), "");
    EXPECT_FALSE(state.busy());
}
