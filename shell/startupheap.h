#ifndef STARTUPHEAP_H
#define STARTUPHEAP_H

#include <cstddef>

// Building the main window grows the heap by some 20 MB, one fresh page at a
// time, and the first touch of each fresh 4 kB page costs a page fault: on a
// virtual machine several microseconds each, thousands of times over, which
// makes it one of the largest single costs of start-up.
//
// reserveStartupHeap() grows the heap once by the given size and maps all of
// it at once, in 2 MB pages where the system allows them, so that the
// window's construction finds its memory already in place. It returns the
// bytes now spare at the heap's top, 0 where nothing was done: on systems
// other than Linux with glibc, without transparent huge pages, under a
// sanitizer's allocator, or when the heap could not grow at the program
// break. A reservation also fixes glibc's mmap threshold at 4 MB for the rest
// of the run, where glibc would have slid it.
//
// releaseStartupHeap() lets the heap give its spare top back to the system
// again once that top is used up or freed; call it when the window is built.
std::size_t reserveStartupHeap(std::size_t bytes);
void releaseStartupHeap();

#endif // STARTUPHEAP_H
