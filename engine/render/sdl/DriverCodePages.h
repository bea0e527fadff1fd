#pragma once

#include <cstddef>

namespace engine {

// The software GL driver loads LLVM, over 100 MB of code, and loading it (relocation, static
// constructors, the kernel mapping neighbouring pages along) leaves about 45 MB of that code
// resident, though a run executes a small part of it afterwards: compiling a shader. These
// pages are clean copies of the library file, so they can be given back and read in again from
// the page cache when next executed.

// Bytes of the driver's code (LLVM's and the DRI driver's executable mappings) now resident.
std::size_t ResidentDriverCodeBytes();

// Gives back the resident pages of the driver's code that still equal the file (a mapping some
// page of which was written, by a debugger's breakpoint say, is kept whole); returns the bytes
// that were resident. Linux only: elsewhere nothing is done and 0 returned.
std::size_t ReleaseDriverCodePages();

}  // namespace engine
