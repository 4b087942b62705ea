#pragma once
// The first text the program measures fills Qt's font database: the system's
// font configuration is read and every installed font listed. Started early on
// a thread of its own, that work runs while the main window builds its menus
// and widgets instead of in front of them.
namespace tavimo {

// Reads the system's font configuration on a thread of its own; callable
// before the application exists (first thing in main()), so that the reading
// overlaps the loading of the platform plugin. Once per process; the thread
// is joined by startFontWarmUp() or, failing that, when the process ends.
void startFontConfigWarmUp();

// Starts filling the font database beside the main thread; once per process,
// and only under a GUI application. The thread is joined before the
// application's platform goes away, so nothing outlives it.
void startFontWarmUp();

}  // namespace tavimo
