// StartUpProbe: when a program has shown itself, for the start-up benchmark.
//
// With YUELIN_QUIT_WHEN_IDLE=1 in the environment, the program notes the
// moment its first window has painted its first frame and the first moment
// after that when its event loop has nothing left to do (no event delivered
// for a quiet spell, counted from when the loop went to wait), writes both to
// stderr as seconds of CLOCK_MONOTONIC, the clock a parent reads before it
// starts the program, and quits. Without the variable it does nothing.
//
//   QApplication app(argc, argv);
//   WatchStartUpWhenAsked();   // stderr: "startup: first-paint 812.104233 first-idle 812.171408"
#pragma once

// Installs the probe on the running application when the environment asks.
void WatchStartUpWhenAsked();
