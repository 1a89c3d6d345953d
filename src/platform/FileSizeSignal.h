#pragma once

// A write past the process's file-size limit (`ulimit -f`) makes the kernel
// send SIGXFSZ, whose default action ends the program, unsaved work and all.
// Ignored, the write fails instead with EFBIG ("File too large"), as a write
// to a full disk fails with ENOSPC, and the checked file replacement keeps
// the old file and reports the reason.
//
// Called first thing at start-up by every program of this build (the
// application, the probe, the test suites); the disposition is the
// process's, so it covers every thread.
void ignoreFileSizeSignal();
