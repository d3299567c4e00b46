#pragma once

namespace quellmar {

// A program that holds a password marks itself not dumpable: no core dump
// is written for it, and other processes of the same user can no longer
// attach to it or read its memory. The mark stays until the program ends.
class DumpProtection {
public:
    // Marks the process; false when the system refused.
    static bool secretHeld();
    // Whether the process may be dumped now.
    static bool dumpable();
};

} // namespace quellmar
