#pragma once

namespace fw {

// Called once per iteration of the program's long loops, where a cooperative runtime
// would let background work run. Nothing depends on what it does; here it does nothing
// and costs nothing.
inline void BackgroundTask() {}

} // namespace fw
