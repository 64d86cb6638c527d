#pragma once

// The program's run: start-up, the event loop, and the end of the run.

// Registers the program's classes, after the framework's.
void Initialize();
// The start-up sequence, ending with the event loop; an exception that leaves any of its
// steps goes to the framework's handling of unhandled exceptions.
void Main();
// Releases the module-level values, in order.
void Finalize();
// The whole run; returns the exit status.
int RunTavolin(int& argc, char** argv);
