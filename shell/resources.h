#ifndef RESOURCES_H
#define RESOURCES_H

// Registers the images and translations of the resource tree. The tree is
// compiled into the shell's static library, whose initialisers the linker
// may drop, so it is registered explicitly (once) before first use.
void initShellResources();

#endif // RESOURCES_H
