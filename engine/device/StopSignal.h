#pragma once
// The operating system's requests to stop (SIGTERM, SIGINT, SIGHUP). A handler records the signal,
// and whatever waits on the device (a frame loop, a network request) reads it and ends its wait, so
// the run ends through its quit path wherever it is.
namespace engine::StopSignal {

// Installs the handlers and unblocks the three signals (a parent may have blocked them); true when
// this call installed them, false when they already were. Install it before anything else at start:
// until then a signal ends the process without the quit path.
bool Install();
// Puts back the handlers Install found and forgets a recorded signal.
void Uninstall();
// The signal that arrived, 0 while none has.
int Raised();
// Records `signal` as a handler would (tests of the waits that read it).
void Raise(int signal);
void Clear();

}  // namespace engine::StopSignal
