#pragma once
// A main window height for each zoom step, for tests that open a page at
// every step as the screen rule sizes it.
#include "platform/form.h"
#include "shell/frameservices.h"
#include "shell/shellstate.h"

#include <string>
#include <vector>

namespace shelltest {

// The largest zoom step the screen rule and Scale Up take.
constexpr int LargestZoomStep = 5;

// Main window heights (twips), from the standard size (step 0) to the
// largest step: the lowest height at which the screen rule gives a topic
// size larger than the step before. The rule's own state is left as the last
// height sets it; a test opens its page after FitTopicSizeToScreen anyway.
inline const std::vector<int>& zoomScreens() {
    static const std::vector<int> screens = [] {
        constexpr int Highest = 30000;  // well past the largest step
        std::vector<int> heights;
        int lastTopicHeight = -1;
        for (int h = 0; h <= Highest && static_cast<int>(heights.size()) <= LargestZoomStep; ++h) {
            tavimo::FitTopicSizeToScreen(h);
            if (tavimo::TopicHeight != lastTopicHeight) heights.push_back(h);
            lastTopicHeight = tavimo::TopicHeight;
        }
        return heights;
    }();
    return screens;
}

// The main window heights (twips) of a 1024 x 768 and a 1440 x 900 screen.
constexpr int Screen1024x768Height = 768 * 15;
constexpr int Screen1440x900Height = 900 * 15;

// A size a page is checked at: its name and the main window height that
// gives it.
struct CheckedSize {
    std::string name;
    int height;
};

// Every zoom step as the screen rule sizes it, then the two screens' own
// sizes as they start.
inline std::vector<CheckedSize> stepsAndScreens() {
    std::vector<CheckedSize> sizes;
    for (std::size_t step = 0; step < zoomScreens().size(); ++step)
        sizes.push_back({"zoom step " + std::to_string(step), zoomScreens()[step]});
    sizes.push_back({"1024 x 768 screen", Screen1024x768Height});
    sizes.push_back({"1440 x 900 screen", Screen1440x900Height});
    return sizes;
}

// Every window closed, and the next ones sized as the screen rule sizes them
// at zoom step `zoom`.
inline void openNextAtZoomStep(std::size_t zoom) {
    platform::unloadAllForms();
    platform::flushDeletes();
    tavimo::FitTopicSizeToScreen(zoomScreens()[zoom]);
}

// Every window closed, and the next ones sized as `size` gives them.
inline void openNextAt(const CheckedSize& size) {
    platform::unloadAllForms();
    platform::flushDeletes();
    tavimo::FitTopicSizeToScreen(size.height);
}

}  // namespace shelltest
