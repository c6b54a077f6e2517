/*
 * Reports the same message through two error dialogs, one built with a show function and one
 * without, and checks who displayed it.
 */
#include "engine/present/ErrorDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Shown = std::vector<std::pair<std::string, std::string>>;

TEST(ErrorDialogTest, AWindowedRunShowsTheMessageAndAHeadlessOneShowsNothing) {
    Shown shown;
    const engine::ErrorDialog windowed([&shown](const std::string& title, const std::string& text) {
        shown.emplace_back(title, text);
        return true;
    });
    const engine::ErrorDialog headless;

    windowed.Report("Brimholds", "The save file is newer");
    headless.Report("Brimholds", "The save file is newer");

    EXPECT_TRUE(windowed.ShowsDialogs());
    EXPECT_FALSE(headless.ShowsDialogs());
    // Comparing the whole list shows both that the windowed report arrived once and that the
    // headless one added nothing.
    EXPECT_EQ(shown, (Shown{{"Brimholds", "The save file is newer"}}));
}

}  // namespace
